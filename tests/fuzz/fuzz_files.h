// What the fuzz targets share: a folder of their own for the files they hand the program, with
// DOS services over it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

#include "platform/dos/dos.h"

namespace fuzz {

// A folder made once per process and removed at its exit; C: of `Dos()`.
const std::filesystem::path& FuzzFolder();
// DOS services with C: the fuzz folder, made once per process.
dos::Dos& FuzzDos();
// Writes `bytes` to the file `name` (lower case) of the fuzz folder, replacing what it held.
void WriteFuzzFile(const char* name, std::span<const std::uint8_t> bytes);

// The stop of a fuzz target whose check failed: prints what broke and aborts, so that the fuzzer
// keeps the input.
[[noreturn]] void Broken(const char* what);

}  // namespace fuzz

// The entry point every fuzz target defines; libFuzzer, or the corpus runner in the test suite,
// calls it once per input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
