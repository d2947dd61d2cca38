// Date-time text from arbitrary bytes: anything read is a valid date that writes back as the
// very same text, and arithmetic on it stays inside the calendar's range.
#include <string>
#include <string_view>

#include "FuzzTarget.h"
#include "engine/core/Clock.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto parsed = engine::DateTime::Parse(text);
    if (!parsed) return 0;
    FUZZ_CHECK(parsed->IsValid());
    FUZZ_CHECK(parsed->ToText() == text);
    FUZZ_CHECK(engine::DateTime::FromSerialSeconds(parsed->ToSerialSeconds()) == *parsed);
    const engine::DateTime later = parsed->AddSeconds(1e12), earlier = parsed->AddDays(-100000000);
    FUZZ_CHECK(later.IsValid() && earlier.IsValid());
    FUZZ_CHECK(engine::DateTime::Parse(later.ToText()) == later);
    return 0;
}
