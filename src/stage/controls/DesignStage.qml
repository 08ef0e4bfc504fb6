import QtQuick

// Artwork of a fixed design size, scaled to its parent's height and centred. In a parent too
// narrow for that it is scaled to the width, so that nothing is out of reach.
Item {
    width: 800
    height: 600
    x: (parent.width - width * scale) / 2
    y: (parent.height - height * scale) / 2
    scale: Math.min(parent.height / height, parent.width / width)
    transformOrigin: Item.TopLeft
}
