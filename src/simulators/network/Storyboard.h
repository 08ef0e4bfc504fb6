#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QPolygonF>
#include <QVariant>

namespace kalvo {

template <typename T>
QVariantList variantsOf(const QList<T>& values) {
    QVariantList variants;
    for (const T& value : values)
        variants << QVariant::fromValue(value);
    return variants;
}

// A packet, or a train of them, that travels from frame `first` to `last` and is seen up to `until`.
struct PacketTrip {
    Q_GADGET
    Q_PROPERTY(QString tone MEMBER tone)
    Q_PROPERTY(QStringList labels MEMBER labels)
    Q_PROPERTY(int first MEMBER first)
    Q_PROPERTY(int until MEMBER until)
public:
    // The frame may lie between two whole ones.
    Q_INVOKABLE QPointF positionAt(qreal frame, int piece) const;

    // "control", "data" or "content": what it carries, and so its colour.
    QString tone;
    // One for each piece of the train.
    QStringList labels;
    QPolygonF route;
    int first;
    int last;
    int until;
    // How far along the route it sets out.
    qreal startDistance = 0;
};

qreal lengthOf(const QPolygonF& route);

// The close-up beside the network. It is shown from frame `first` until the next one begins.
struct CloseUp {
    Q_GADGET
    Q_PROPERTY(QString kind MEMBER kind)
    Q_PROPERTY(int first MEMBER first)
    Q_PROPERTY(QString device MEMBER device)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QVariantList rows READ rowList)
public:
    // -1 before the first row is picked.
    Q_INVOKABLE int pickedRow(int frame) const;
    QVariantList rowList() const { return variantsOf(rows); }

    // "list", "table" (whose first row holds the headings), "split", "join", "page" or "mail".
    QString kind;
    int first;
    // The device that it looks into.
    QString device;
    QString title;
    // Two cells each.
    QList<QStringList> rows = {};
    // The frames at which the rows are picked, one after the other.
    QList<int> pickFrames = {};
};

// All that moves in the drawn network during one scenario, by frame.
class Storyboard : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the scenario's runner")
    Q_PROPERTY(QVariantList trips READ tripList CONSTANT)
    Q_PROPERTY(QVariantList closeUps READ closeUpList CONSTANT)
    Q_PROPERTY(QVariant connection READ connectionLine CONSTANT)
public:
    using QObject::QObject;

    Q_INVOKABLE int closeUpAt(int frame) const;
    Q_INVOKABLE bool isConnectedAt(int frame) const {
        return frame >= connectFrame && frame < disconnectFrame;
    }

    QVariantList tripList() const { return variantsOf(trips); }
    QVariantList closeUpList() const { return variantsOf(closeUps); }
    QVariant connectionLine() const { return QVariant::fromValue(connection); }

    QList<PacketTrip> trips;
    // In the order of their frames.
    QList<CloseUp> closeUps;
    QPolygonF connection;
    int connectFrame = 0;
    int disconnectFrame = 0;
};

}  // namespace kalvo
