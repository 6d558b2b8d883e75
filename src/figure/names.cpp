// SPDX-License-Identifier: GPL-3.0-or-later
#include "names.h"

#include <algorithm>
#include <array>
#include <memory>

namespace pytha::figure {

namespace {

// Depth-first search, longest name first. `failed` marks the (place in the text, names taken so far)
// from which no split was found, so no place is searched twice (with any number of parts, the names
// taken so far do not matter and only one column is kept). `Names` holds the names found, as views
// into the text or as strings.
template <class Names>
class NameRunSplitter {
public:
    NameRunSplitter(std::string_view text, int parts, const std::function<bool(std::string_view)> &accept,
                    bool *failed)
        : text_(text), parts_(parts), columns_(static_cast<std::size_t>(std::max(parts, 1))), accept_(accept),
          failed_(failed)
    {
    }

    static std::size_t marks(std::size_t textSize, int parts)
    {
        return (textSize + 1) * static_cast<std::size_t>(std::max(parts, 1));
    }

    bool split(std::size_t at, Names &out)
    {
        if (at == text_.size())
            return parts_ <= 0 ? !out.empty() : static_cast<int>(out.size()) == parts_;
        if (parts_ > 0 && static_cast<int>(out.size()) >= parts_)
            return false;
        bool &failed = failed_[at * columns_ + (parts_ > 0 ? out.size() : 0)];
        if (failed)
            return false;
        for (std::size_t len = std::min(text_.size() - at, kMaxNameLength); len >= 1; --len) {
            const std::string_view head = text_.substr(at, len);
            if (!isValidName(head) || !accept_(head))
                continue;
            out.emplace_back(head);
            if (split(at + len, out))
                return true;
            out.pop_back();
        }
        failed = true;
        return false;
    }

private:
    std::string_view text_;
    int parts_;
    std::size_t columns_;
    const std::function<bool(std::string_view)> &accept_;
    bool *failed_;
};

template <class Names>
Names splitRun(std::string_view text, int parts, const std::function<bool(std::string_view)> &accept)
{
    Names out;
    if (text.empty())
        return out;
    // The marks of a short run (the usual two or three names) stay on the stack.
    const std::size_t marks = NameRunSplitter<Names>::marks(text.size(), parts);
    std::array<bool, 128> few{};
    std::unique_ptr<bool[]> heap;
    bool *failed = few.data();
    if (marks > few.size()) {
        heap = std::make_unique<bool[]>(marks);
        failed = heap.get();
    }
    NameRunSplitter<Names> splitter(text, parts, accept, failed);
    if (!splitter.split(0, out))
        out.clear();
    return out;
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
    if (name.empty() || name.size() > kMaxNameLength || !isNameLetter(name.front()))
        return false;
    for (char c : name)
        if (!isNameCharacter(c))
            return false;
    return true;
}

bool isObjectReference(std::string_view name, std::size_t segmentInside)
{
    if (name.size() >= segmentInside + 2 && name.front() == '[' && name.back() == ']')
        return name.substr(1, name.size() - 2).find_first_of("[]() ,") == std::string_view::npos;
    return isValidName(name) || name == "vec(i)" || name == "vec(j)";
}

std::vector<std::string_view> splitNameRun(std::string_view text, int parts,
                                           const std::function<bool(std::string_view)> &accept)
{
    return splitRun<std::vector<std::string_view>>(text, parts, accept);
}

std::vector<std::string> splitNames(std::string_view text, int parts,
                                    const std::function<bool(std::string_view)> &accept)
{
    if (text.size() > kMaxNameRun)
        return {};
    return splitRun<std::vector<std::string>>(text, parts, accept);
}

} // namespace pytha::figure
