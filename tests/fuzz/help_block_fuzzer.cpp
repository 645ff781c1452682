// The help reader over any block: the index and every topic it names are read or refused, never
// read past the block; ExpandHelpLine over any line stays within 255 characters.
#include <span>
#include <string_view>

#include "fuzz/fuzz_files.h"
#include "help/help_catalog.h"
#include "help/help_line.h"
#include "help/help_object_types.h"

namespace {

const tk::ObjectRegistry& Types() {
    static const tk::ObjectRegistry types = [] {
        tk::ObjectRegistry registry;
        korvelin::RegisterHelpObjectTypes(registry);
        return registry;
    }();
    return types;
}

void Expand(std::string_view stored) {
    if (korvelin::ExpandHelpLine(stored).size() > korvelin::kMaxHelpLine) {
        fuzz::Broken("an expanded help line is longer than 255 characters");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> block(data, size);
    Expand(std::string_view(reinterpret_cast<const char*>(data), size));
    std::unique_ptr<korvelin::HelpCatalog> catalog =
        korvelin::HelpCatalog::Open(std::make_unique<korvelin::HelpReader>(block), Types());
    if (catalog == nullptr) {
        return 0;
    }
    for (std::size_t i = 0; i < catalog->EntryCount() && i < 64; ++i) {
        const std::unique_ptr<korvelin::TopicText> topic = catalog->ReadTopic(catalog->EntryAt(i));
        if (topic == nullptr) {
            continue;
        }
        for (const std::optional<std::string>& line : topic->lines) {
            if (line) {
                Expand(*line);
            }
        }
    }
    (void)korvelin::LoadTopic(*catalog, size > 0 ? data[0] : 0);
    return 0;
}
