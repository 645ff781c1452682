# The help block compiled into the program: tools/gen_help_block.py turns the help text of
# src/help/text into a source file at build time, and refuses a text that breaks its rules.
# KORVELIN_HELP_BLOCK_SOURCE names the generated file, for the library that holds the help;
# KORVELIN_HELP_CONTEXTS the header of the help contexts named there (ui/help_contexts.h below
# KORVELIN_GENERATED_INCLUDE), and the target korvelin_help_block makes both.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

file(GLOB KORVELIN_HELP_TEXT CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/help/text/*.txt)
set(KORVELIN_HELP_BLOCK_SOURCE ${PROJECT_BINARY_DIR}/generated/help/help_block_data.cpp)
set(KORVELIN_GENERATED_INCLUDE ${PROJECT_BINARY_DIR}/generated/include)
set(KORVELIN_HELP_CONTEXTS ${KORVELIN_GENERATED_INCLUDE}/ui/help_contexts.h)
add_custom_command(
    OUTPUT ${KORVELIN_HELP_BLOCK_SOURCE} ${KORVELIN_HELP_CONTEXTS}
    COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/gen_help_block.py
            ${PROJECT_SOURCE_DIR}/src/help/text ${KORVELIN_HELP_BLOCK_SOURCE}
            ${KORVELIN_HELP_CONTEXTS}
    DEPENDS ${PROJECT_SOURCE_DIR}/tools/gen_help_block.py ${KORVELIN_HELP_TEXT}
    COMMENT "Generating the help block from src/help/text"
    VERBATIM)
add_custom_target(korvelin_help_block DEPENDS ${KORVELIN_HELP_BLOCK_SOURCE} ${KORVELIN_HELP_CONTEXTS})
