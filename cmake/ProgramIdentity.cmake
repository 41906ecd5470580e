# Who and what the program is, for the programs, their manual pages and the
# package alike.
#
# KR_VERSION_TEXT: the version as the program writes it everywhere a user
# reads it (--version, the about box, the manual pages, the package):
# 1.00.000, the minor number in two digits and the revision in three.
function(kr_zero_padded number width out)
    string(LENGTH "${number}" length)
    set(padded "${number}")
    if(length LESS width)
        math(EXPR missing "${width} - ${length}")
        string(REPEAT "0" ${missing} zeros)
        set(padded "${zeros}${number}")
    endif()
    set(${out} "${padded}" PARENT_SCOPE)
endfunction()

kr_zero_padded(${PROJECT_VERSION_MINOR} 2 kr_minor)
kr_zero_padded(${PROJECT_VERSION_PATCH} 3 kr_revision)
set(KR_VERSION_TEXT "${PROJECT_VERSION_MAJOR}.${kr_minor}.${kr_revision}")

# The package's maintainer, named in its control file and its changelog.
set(KR_PACKAGE_MAINTAINER "Kovrane <maintainers@kovrane.example>"
    CACHE STRING "Maintainer field of the Debian package")
