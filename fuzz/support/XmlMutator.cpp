// Nearly every change to the bytes of an XML file is refused by the parser and never reaches our
// readers, so an input that is XML is mostly changed as a tree.

#include <cstring>
#include <random>

#include "platform/Xml.h"

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace kalvo::fuzzing {
namespace {

constexpr const char* oddNumbers[] = {
    "",    "0",        "-1",    "0.5",    "1e-300",     "65536",       "999999",     "-999999",
    "NaN", "Infinity", "1e308", "-1e308", "2147483647", "-2147483648", "4294967296", "0xFFFFFFFFFFFFFFFF"};

class TreeMutator {
public:
    TreeMutator(xml::Node root, unsigned seed) : m_random(seed), m_elements{root} {
        root.find_node([this](xml::Node node) {
            if (node.type() == pugi::node_element)
                m_elements.push_back(node);
            return false;
        });
    }

    void mutate() {
        xml::Node element = anyElement();
        const xml::Node other = anyElement();
        switch (below(9)) {
            case 0:
                element.parent().remove_child(element);
                break;
            case 1:
                element.parent().insert_copy_after(element, element);
                break;
            case 2:
                element.append_copy(other);
                break;
            case 3:
                element.set_name(below(2) ? other.name() : mutated(element.name()).c_str());
                break;
            case 4:
                element.text().set(otherValue(element.text().get()).c_str());
                break;
            case 5:
                element.remove_attribute(anyAttribute(element));
                break;
            case 6:
                element.prepend_copy(anyAttribute(other));
                break;
            default:
                pugi::xml_attribute attribute = anyAttribute(element);
                attribute.set_value(otherValue(attribute.value()).c_str());
        }
    }

private:
    size_t below(size_t bound) { return m_random() % bound; }
    xml::Node anyElement() { return m_elements[below(m_elements.size())]; }

    pugi::xml_attribute anyAttribute(xml::Node element) {
        const std::vector<pugi::xml_attribute> all(element.attributes_begin(), element.attributes_end());
        return all.empty() ? pugi::xml_attribute() : all[below(all.size())];
    }

    static std::string mutated(std::string text) {
        const size_t size = text.size();
        text.resize(2 * size + 16);
        text.resize(LLVMFuzzerMutate(reinterpret_cast<uint8_t*>(text.data()), size, text.size()));
        return text;
    }

    std::string otherValue(const char* value) {
        switch (below(4)) {
            case 0:
                return oddNumbers[below(std::size(oddNumbers))];
            case 1:
                return anyAttribute(anyElement()).value();
            default:
                return mutated(value);
        }
    }

    std::mt19937 m_random;
    xml::Nodes m_elements;
};

}  // namespace
}  // namespace kalvo::fuzzing

// Weak, so that a target with a format of its own can bring its own.
extern "C" [[gnu::weak]] size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize,
                                                        unsigned seed) {
    using namespace kalvo;
    const auto document = xml::parse(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (document && seed % 8 != 0) {
        fuzzing::TreeMutator((*document)->document_element(), seed).mutate();
        const QByteArray changed = xml::markup(**document).toUtf8();
        if (!changed.isEmpty() && size_t(changed.size()) <= maxSize) {
            std::memcpy(data, changed.constData(), size_t(changed.size()));
            return size_t(changed.size());
        }
    }
    return LLVMFuzzerMutate(data, size, maxSize);
}
