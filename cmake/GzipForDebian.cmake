# cmake -DINPUT=FILE -DOUTPUT=FILE.gz -P GzipForDebian.cmake
# Compresses a file as Debian compresses manual pages: the best compression, and neither the
# file's name nor its time in the header, so that the same page always gives the same bytes.
cmake_path(GET OUTPUT PARENT_PATH directory)
file(MAKE_DIRECTORY ${directory})
execute_process(COMMAND gzip -9 -n -c ${INPUT} OUTPUT_FILE ${OUTPUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    file(REMOVE ${OUTPUT})
    message(FATAL_ERROR "gzip could not compress ${INPUT}")
endif()
