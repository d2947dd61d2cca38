// The host application around the game, seen from the game: the named operations of
// the host's activity. Constant is its only caller. On a phone this is the Java side;
// on this machine DesktopHost stands in for it.
#pragma once

#include <string>

#include "game/host/PhotoAlbum.h"

namespace game {

class HostBridge {
public:
    virtual ~HostBridge() = default;

    virtual int getStatus() = 0;
    virtual bool getAdProj() = 0;
    virtual bool getReward() = 0;
    virtual std::string getChannel() = 0;
    virtual int getAge() = 0;
    virtual int getPlan() = 0;
    // The device's language as one of the game's codes (game/text/Language.h), on a host
    // that answers as the device it runs on (the desktop, the browser). Empty on a phone
    // store's host: there the channel decides the language.
    virtual std::string getLanguage() { return {}; }

    virtual void exit() = 0;
    virtual void moreGame() = 0;
    virtual void clickYS() = 0;
    virtual void clickAge() = 0;
    virtual void showTip(const std::string& s) = 0;
    virtual void changeState(int num) = 0;
    // Starts a rewarded video. A finished video comes back as the message
    // "RewardSuccess" (see Constant::DeliverRewardSuccess).
    virtual void openVideo() = 0;
    virtual void wuchu() = 0;
    virtual void openNativeIcon() = 0;
    virtual void closeNativeIcon() = 0;
    // Opens an address outside the game (the game's page in the application store).
    virtual void openURL(const std::string& url) = 0;
    // Keeps the photo in the PNG file at pngPath where the player finds their pictures (the
    // phone's gallery; the desktop's pictures folder). A host that keeps none says so.
    virtual PhotoSaveResult savePhoto(const std::string& /*pngPath*/) {
        return {false, {}, "this host keeps no photos"};
    }
};

}  // namespace game
