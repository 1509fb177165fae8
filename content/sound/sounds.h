#pragma once

#include <vector>

#include "engine/audio/audio.h"

/// Every sound of the game. Asking costs nothing: each is one shared clip, synthesised when it is first heard.
/// All are mixed to sit well at a source volume of 1.
namespace cs::sounds {

using Clips = std::vector<AudioClipPtr>;

// Engines. The loops sound right at pitches from 0.5 to 2.
enum class Voice { Four, Six, Eight, Racing };
AudioClipPtr EngineOn(Voice voice);    // loop, under load
AudioClipPtr EngineOff(Voice voice);   // loop, coasting
AudioClipPtr EngineIdle(Voice voice);  // loop
AudioClipPtr EngineStart(Voice voice);
AudioClipPtr BoatEngine();  // loop

// The rest of a car.
AudioClipPtr SkidAsphalt();  // loop
AudioClipPtr SkidGrass();    // loop
AudioClipPtr SkidSand();     // loop
AudioClipPtr Wind();         // loop
AudioClipPtr Brake();        // loop
AudioClipPtr Reversing();    // loop: the gearbox's whine
AudioClipPtr ReverseBeep();  // loop
AudioClipPtr Turbo();        // loop
AudioClipPtr Boost();        // loop
AudioClipPtr Grind();        // loop: metal along a wall
AudioClipPtr Indicator();
AudioClipPtr Horn();
Clips Crashes();
Clips GearShifts();
Clips BlowOffs();
Clips Backfires();
Clips Sirens();  // loops

// The helicopter.
AudioClipPtr Rotor();  // loop
AudioClipPtr RotorStart();
AudioClipPtr RotorStop();
AudioClipPtr Rocket();

// The world.
AudioClipPtr Thud();  // a landing, a knocked prop
AudioClipPtr Explosion();
AudioClipPtr Splash();
AudioClipPtr Water();  // loop: spray, a bucket pouring
AudioClipPtr Fire();   // loop
AudioClipPtr Thunder();
AudioClipPtr Fireworks();
AudioClipPtr Yelp();  // a person who is hit
AudioClipPtr Bleat();
AudioClipPtr Growl();
AudioClipPtr Grunt();  // a boar
AudioClipPtr Wings();
Clips Howls();
Clips BirdCalls();

// Screens and scoring.
AudioClipPtr Click();
AudioClipPtr Tick();  // a wheel's peg
AudioClipPtr Whoosh();
AudioClipPtr Typewriter();  // loop; one stroke when played once
AudioClipPtr Counter();     // loop, while a number counts up
AudioClipPtr Coin();
AudioClipPtr Purchase();
AudioClipPtr Star();
AudioClipPtr PickUp();
AudioClipPtr Checkpoint();
AudioClipPtr Notification();
AudioClipPtr Alert();    // an offer, a warning
AudioClipPtr Refusal();  // too few coins, a wrong move, a car knocked out
AudioClipPtr DriftBanked();
AudioClipPtr TopMultiplier();
AudioClipPtr CountdownBeep();
AudioClipPtr CountdownGo();
AudioClipPtr WinJingle();
AudioClipPtr LoseJingle();
AudioClipPtr Fanfare();  // an achievement

// Music, all loops.
AudioClipPtr MenuMusic();
AudioClipPtr RoamMusic();
AudioClipPtr MissionMusic();
Clips RaceMusic();

}  // namespace cs::sounds
