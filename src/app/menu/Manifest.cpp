#include "app/menu/Manifest.h"

#include <QHash>

#include "platform/Xml.h"

namespace kalvo {
namespace {

constexpr int deepestLevel = 4;

using Addresses = QHash<QString, QString>;

void addItems(MyObj& parent, xml::Node element, int level, const Addresses& addresses) {
    for (const xml::Node item : xml::children(element, "item")) {
        MyObj node{xml::attribute(item, "identifier"), xml::text(xml::child(item, "title"))};
        if (level < deepestLevel)
            addItems(node, item, level + 1, addresses);
        // Chapters and sections only group; from the third level on a group can be opened itself.
        if (node.children.empty() || level >= 3)
            node.href = addresses.value(xml::attribute(item, "identifierref"));
        parent.children.push_back(std::move(node));
    }
}

}  // namespace

Result<MyObj> readManifest(const QByteArray& bytes) {
    const auto document = xml::parse(bytes);
    if (!document)
        return document.error();
    const xml::Node manifest = (*document)->document_element();
    const xml::Node organizations = xml::child(manifest, "organizations");
    if (!organizations)
        return Error{"The manifest has no organizations"};

    Addresses addresses;
    for (const xml::Node resource : xml::children(xml::child(manifest, "resources"), "resource"))
        addresses[xml::attribute(resource, "identifier")] = xml::attribute(resource, "href");
    addresses.remove({});

    MyObj root{"root", "root"};
    for (const xml::Node organization : xml::children(organizations, "organization"))
        addItems(root, organization, 1, addresses);
    return root;
}

}  // namespace kalvo
