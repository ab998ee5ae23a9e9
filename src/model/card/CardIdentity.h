// Who a card is, for the user and for what is kept about it between runs: the name shown in the window's
// title (the image file's name or the device's name) and a key that tells this card from others (the
// looper's name with the device's path and size, and for an image file also its file identity).
#pragma once

#include <QString>

class LooperHW;
class SectorDevice;

class CardIdentity {
  public:
    // Reads only file-system facts (and the device's size); never the card's sectors.
    static CardIdentity of(const QString& looperName, SectorDevice& device);
    static CardIdentity of(LooperHW& looper);

    // "card.img" for an image file, "sdb" for /dev/sdb, the device's text form for any other device.
    QString name;
    // Stable across runs while the card stays where it is.
    QString key;
};
