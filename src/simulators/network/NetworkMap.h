#pragma once

#include <QObject>
#include <QPolygonF>

// Where the devices and wires of the drawn network lie, in the units of NetworkDiagram.qml.
namespace kalvo::network {

struct Device {
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QPointF centre MEMBER centre)
    Q_PROPERTY(QString ip MEMBER ip)
    Q_PROPERTY(QString mail MEMBER mail)
    Q_PROPERTY(int pcNumber MEMBER pcNumber)
public:
    QString name;
    QString icon;
    QString title;
    QPointF centre;
    // The corners from the spot where packets wait for this device to router A, the tree's root.
    QPolygonF way;
    QString ip = {};
    QString mail = {};
    int pcNumber = 0;
};

const QList<Device>& allDevices();
const Device& device(const QString& name);
QList<QPolygonF> allWires();
// The line that a packet follows from one device to another.
QPolygonF routeBetween(const QString& from, const QString& to);

}  // namespace kalvo::network
