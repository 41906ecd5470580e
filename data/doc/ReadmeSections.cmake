# cmake -DREADME=README.md -DOUTPUT=README -P ReadmeSections.cmake
# Writes the README's title and its "Install" and "Batch" sections: what a
# user of the installed package needs, in the words of the project's README.
# Text between "<!-- source only -->" and "<!-- /source only -->" (building
# from source, the benchmarks) names files the package does not ship and is
# left out.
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
    string(APPEND out "\n${rest}\n")
endforeach()

set(open "<!-- source only -->")
set(close "<!-- /source only -->")
string(LENGTH "${close}" close_length)
while(1)
    string(FIND "${out}" "${open}" from)
    if(from LESS 0)
        break()
    endif()
    string(SUBSTRING "${out}" ${from} -1 after)
    string(FIND "${after}" "${close}" to)
    if(to LESS 0)
        message(FATAL_ERROR "${README}: \"${open}\" without \"${close}\"")
    endif()
    math(EXPR to "${from} + ${to} + ${close_length}")
    string(SUBSTRING "${out}" 0 ${from} before)
    string(SUBSTRING "${out}" ${to} -1 after)
    set(out "${before}${after}")
endwhile()
# Paragraphs a cut left apart by more than one blank line close up again.
string(REGEX REPLACE "\n\n\n+" "\n\n" out "${out}")
file(WRITE ${OUTPUT} "${out}")
