# cmake -DREADME=README.md -DOUTPUT=README -P ReadmeSections.cmake
# Writes the README's title and its "Install" and "Batch" sections: what a
# user of the installed package needs, in the words of the project's README.
file(READ ${README} text)
string(REGEX MATCH "^# [^\n]*\n" title "${text}")
set(out "${title}")
foreach(section IN ITEMS Install Batch)
    string(FIND "${text}" "\n## ${section}\n" start)
    if(start LESS 0)
        message(FATAL_ERROR "${README} has no section \"## ${section}\"")
    endif()
    math(EXPR start "${start} + 1")
    string(SUBSTRING "${text}" ${start} -1 rest)
    # Up to the next section of the same level, or the end.
    string(FIND "${rest}" "\n## " end)
    if(end GREATER 0)
        string(SUBSTRING "${rest}" 0 ${end} rest)
    endif()
    string(STRIP "${rest}" rest)
    string(APPEND out "\n${rest}\n")
endforeach()
file(WRITE ${OUTPUT} "${out}")
