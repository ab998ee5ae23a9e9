// What went wrong with a card, in words for the user: the failure types of the disk layers told apart
// (a damaged block of the card's layout, a device that cannot be read or opened, a refused write) rather
// than the bare text of an exception.
#pragma once

#include <QString>

#include <exception>

// One or two sentences, without the card's name: the caller says which card.
QString describeCardFault(const std::exception& e);

// What to do when a card cannot be opened for lack of permission, one sentence for every front end.
QString permissionAdvice();
