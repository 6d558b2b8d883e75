#include "names.h"

namespace pytha::figure {

namespace {

bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool splitFrom(std::string_view text, int partsLeft, const std::function<bool(std::string_view)> &accept,
               std::vector<std::string> &out, int &budget)
{
    if (--budget < 0)
        return false;
    if (text.empty())
        return partsLeft <= 0 && !out.empty();
    if (partsLeft == 0)
        return false;
    for (std::size_t len = text.size(); len >= 1; --len) {
        const std::string_view head = text.substr(0, len);
        if (!isValidName(head) || !accept(head))
            continue;
        out.emplace_back(head);
        if (splitFrom(text.substr(len), partsLeft < 0 ? -1 : partsLeft - 1, accept, out, budget))
            return true;
        out.pop_back();
    }
    return false;
}

} // namespace

std::string quoted(std::string_view name)
{
    std::string q;
    q.reserve(name.size() + 2);
    q.push_back('"');
    q.append(name);
    q.push_back('"');
    return q;
}

bool isValidName(std::string_view name)
{
    if (name.empty() || name.size() > 64 || !isLetter(name.front()))
        return false;
    for (char c : name)
        if (!isLetter(c) && !isDigit(c) && c != '\'')
            return false;
    return true;
}

std::vector<std::string> splitNames(std::string_view text, int parts,
                                    const std::function<bool(std::string_view)> &accept)
{
    std::vector<std::string> out;
    int budget = 20000; // bounds the search on hostile input
    if (text.size() > 512 || !splitFrom(text, parts > 0 ? parts : -1, accept, out, budget))
        out.clear();
    return out;
}

} // namespace pytha::figure
