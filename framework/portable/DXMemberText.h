// The texts a member class hands the authoring environment: the property description list of its
// property page, and its authoring event list. One line each entry, nothing escaped.
#pragma once

#include <cstdint>
#include <string>

namespace dx {

// One entry of a property description list; extra (a "#range: ..." text) may be empty.
std::string PropertyEntry(const std::string& name, const std::string& format, const std::string& comment,
                          const std::string& extra, bool readOnly);
// "#range: [#min:Min,#max:Max,#granularity:Granularity]".
std::string IntegerRangeExtra(int32_t min, int32_t max, int32_t granularity);
// "#range: [" and the quoted items of a comma (or blank) separated text, then "]".
std::string StringListExtra(const std::string& items, bool (*isLeadByte)(unsigned char) = nullptr);

// The items of a comma or blank separated text, each in double quotes, joined by commas. A quoted
// item keeps its blanks and commas, a doubled quote in it standing for one; an item left empty
// between commas, or after a comma that ends the text, is "". isLeadByte tells the first byte of a
// two-byte character of the code page (such a character counts as one); null for none.
std::string QuoteCommaList(const std::string& items, bool (*isLeadByte)(unsigned char) = nullptr);

// The whole description text of a page for the member type symbol.
std::string PropertyPageText(const std::string& symbol, const std::string& displayName,
                             const std::string& propertyText, const std::string& itemText);

// The type word an argument of that value kind gets in a message-table line (script) or in an
// event line, where kind 1 has none; "" for kinds without one.
const char* ArgumentTypeWord(int32_t kind, bool script);
// Appends one argument to a line's argument text: " word name" first, ", word name" after.
void AppendArgument(std::string& argText, const std::string& name, int32_t kind, bool script);

// One line of the authoring event list, ended by a line feed.
std::string EventLine(const std::string& name, const std::string& argText, const std::string& comment);

}  // namespace dx
