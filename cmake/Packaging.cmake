# The Debian package: `cpack -G DEB` in the build folder makes
# kr2004_<version>_<arch>.deb from the install rules, installed under /usr.
set(KR_PACKAGE_MAINTAINER "Kovrane <maintainers@kovrane.example>"
    CACHE STRING "Maintainer field of the Debian package")

set(CPACK_PACKAGE_NAME kr2004)
set(CPACK_PACKAGE_VENDOR Kovrane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "South African payroll-tax calculators for the 2003/04 tax year")
# The long description, in lines short enough for package tools to show.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Kovrane 2004 works out the PAYE an employer deducts for a year, a month,"
    "a week or a day, with the split into SITE and PAYE, UIF contributions and"
    "the skills development levy. It structures salary packages from net to"
    "gross and back, values company cars and houses, and weighs a car"
    "allowance against a company car, all under the rules of the 2003/04 South"
    "African tax year. Every answer can be printed, or previewed and exported"
    "as PDF, in English or Afrikaans.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# A user's package carries no debugging symbols.
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${KR_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The Qt libraries the programs link, and libxlsxwriter that kr2004-batch
# writes workbooks with, found by dpkg-shlibdeps from the binaries. The SQLite driver and the platform plugins are loaded at run time,
# so no tool can see them: they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite, qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core")
include(CPack)
