// Compiled by the tests twice: as it stands it must compile, and with OUTSIDE_CODE_PAGE defined
// it must not, because the euro sign has no code page 866 byte.
#include "platform/pc/cp866.h"

using namespace cp866::literals;

constexpr std::string_view kSave = "Сохpанить"_866;
static_assert(kSave.size() == 9 && kSave[3] == 'p');

#ifdef OUTSIDE_CODE_PAGE
constexpr std::string_view kPrice = "10 €"_866;
#endif

int main() { return 0; }
