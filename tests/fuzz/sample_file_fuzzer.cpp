// The .SMP reader over any file: a file of 336 bytes or more gives its first 336, a shorter one
// nothing.
#include <cstring>

#include "fuzz/fuzz_files.h"
#include "panels/sample_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::WriteFuzzFile("in.smp", std::span(data, size));
    const std::optional<korvelin::SampleText> text =
        korvelin::ReadSampleText(fuzz::FuzzDos(), "IN.SMP");
    if (text.has_value() != (size >= static_cast<std::size_t>(korvelin::kSampleBytes))) {
        fuzz::Broken("a sample file was taken short or refused whole");
    }
    if (text && std::memcmp(text->data(), data, text->size()) != 0) {
        fuzz::Broken("the sample text differs from the file's first bytes");
    }
    return 0;
}
