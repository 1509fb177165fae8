/*
 * Holds the constant table that ties a mission row's type to its script name, vehicle and
 * player-facing texts. Callers look a kind up by type and then call its text functions with the
 * row, so the numbers shown come from the mission data. The table only words the star rules; it
 * awards nothing, so a change to how a kind counts its stars needs the matching text changed here
 * as well. What `opt1`, `opt2`, `star2` and `star3` mean depends on the kind.
 */
#include "game/missions/kinds/frame/kinds_table.h"

#include <algorithm>
#include <array>

#include "engine/math/format.h"
#include "game/core/config.h"

namespace cs {
namespace {

using Vehicle = OlderKind::Vehicle;

// Any count other than 3 gets `star2`, including 1; the texts for one star do not show the number.
float Threshold(const OneMission& row, int stars) { return stars == 3 ? row.star3 : row.star2; }

// Fits only kinds whose `opt1` is a time in seconds. The race reads the same field as laps, and
// the checkpoint and animal kinds read it as a variant, so they must not use this.
std::string Limit(const OneMission& row) { return Concat("Time limit : ", FormatFixed(row.opt1, 0), " s"); }

// `what` arrives already built, so for one star the threshold text is made and then dropped. With
// `star2` = 5 and `star3` = 8, a "Stars collected" kind gives "Finish", then ">= 5", then ">= 8".
std::string Stars(int stars, const std::string& what) { return stars == 1 ? std::string("Finish") : what; }

// The array's size is deduced from its rows, so a new kind needs just a new `OlderKind{...}`
// entry. The lambdas capture nothing, which lets them convert to the plain function pointers of
// the struct. Rows that stop after the goal leave both pointers null, and rows with one lambda
// leave `facts` null, so a caller has to test each pointer before calling it.
const std::array kKinds{
    OlderKind{Config::typeParking, "ParkingMain", Vehicle::kCar, "Follow your friend and collect the stars on the way",
              [](const OneMission& row, int stars) {
                return Stars(stars, Concat("Stars collected >= ", FormatFixed(Threshold(row, stars), 0)));
              }},
    OlderKind{Config::typeCheckpoint, "CheckMain", Vehicle::kEither,
              "Drive through every checkpoint ring against the clock",
              [](const OneMission& row, int stars) {
                // This kind does not go through `Threshold`, because its third star adds a
                // condition instead of a tighter number.
                if (stars == 1) return std::string("Finish");
                const std::string time = Concat("Time <= ", FormatFixed(row.star2, 1), " s");
                // Two and three stars share the time in `star2`; `star3` is not shown. With
                // `star2` = 42.5 and `opt1` = 1, three stars read "Time <= 42.5 s and 240 km/h";
                // any other `opt1` ends in "and no touch".
                return stars == 2 ? time : time + (row.opt1 == 1 ? " and 240 km/h" : " and no touch");
              }},
    OlderKind{Config::typeFollowMe, "FollowCar", Vehicle::kCar, "Follow the car without falling behind",
              [](const OneMission& row, int stars) {
                const std::string gap = Concat("Max distance <= ", FormatFixed(row.star2, 1), " m");
                // Three stars keep the gap of two stars and add the state of the car, so `star3`
                // does not appear in the text.
                return stars == 1 ? std::string("Keep up") : stars == 2 ? gap : gap + ", car 70 % whole";
              }},
    OlderKind{Config::typeBirds, "BirdExt", Vehicle::kHelicopter, "Drive the five animals out",
              [](const OneMission& row, int stars) {
                if (stars == 1) return std::string("Finish");
                constexpr int kWolves = 1;  // the row's opt1; otherwise sheep
                // The sheep variant counts harm, so a lower number is harder, and it uses both
                // thresholds. The wolf variant below reads `star2` as seconds instead: the same
                // field changes its unit with `opt1`.
                if (row.opt1 != kWolves) return Concat("Sheep hurt <= ", FormatFixed(Threshold(row, stars), 0));
                const std::string time = Concat("Time <= ", FormatFixed(row.star2, 1), " s");
                return stars == 2 ? time : time + " and no wolf hurt";
              }},
    OlderKind{Config::typeParcours, "ParcoursMain", Vehicle::kCar,
              "Collect the two money bags in the building and get away",
              [](const OneMission& row, int stars) {
                return Stars(stars, Concat("Bags collected >= ", FormatFixed(Threshold(row, stars), 0)));
              }},
    OlderKind{Config::typeRace, "RaceCheckpoint", Vehicle::kCar, "Race the other cars through the checkpoint rings",
              [](const OneMission& row, int stars) {
                if (stars == 1) return std::string("Finish");
                // A place in the race, where lower is better: `star2` = 3 and `star3` = 1 give
                // "Position <= 3" and "Position <= 1".
                return Concat("Position <= ", FormatFixed(Threshold(row, stars), 0));
              },
              [](const OneMission& row) {
                // Here `opt1` is the number of laps and `opt2` the number of racers.
                return Concat("Laps : ", FormatFixed(row.opt1, 0), "   Racers : ", FormatFixed(row.opt2, 0));
              }},
    OlderKind{Config::typeNoEscape, "NoescapeMain", Vehicle::kCar, "Stop the fleeing cars before they get away",
              [](const OneMission& row, int stars) {
                return Stars(stars, Concat("Cars stopped >= ", FormatFixed(Threshold(row, stars), 0)));
              },
              [](const OneMission& row) { return Concat("Fleeing cars : ", FormatFixed(row.opt2, 0)); }},
    OlderKind{Config::typeDemolition, "DemolitionCar", Vehicle::kCar, "Crash traffic cars before the time runs out",
              [](const OneMission& row, int stars) {
                return Stars(stars, Concat("Cars crashed >= ", FormatFixed(Threshold(row, stars), 0)));
              },
              Limit},
    OlderKind{Config::typeDodge, "DodgeMain", Vehicle::kCar, "Cross the bridge without falling, touching few cars",
              [](const OneMission& row, int stars) {
                // An upper bound: for three stars to be harder than two, `star3` has to be the
                // smaller number in the row.
                return Stars(stars, Concat("Cars touched <= ", FormatFixed(Threshold(row, stars), 0)));
              }},
    OlderKind{Config::typeDemolitionCount, "DemolitionCount", Vehicle::kEither, "Destroy the obstacles on the road",
              [](const OneMission& row, int stars) {
                return Stars(stars, Concat("Obstacles removed >= ", FormatFixed(Threshold(row, stars), 0)));
              }},
    OlderKind{Config::typeRescue, "RescueMain", Vehicle::kCar, "Reach the accident in time and stop there",
              [](const OneMission& row, int stars) {
                // Measured on the time left, not the time used, so the larger threshold is the
                // harder one, and the wording is strict: an exact tie is not promised the star.
                return Stars(stars, Concat("Time left > ", FormatFixed(Threshold(row, stars), 0), " s"));
              },
              Limit},
    OlderKind{Config::typeRadar, "RadarMain", Vehicle::kCar, "Ram the speeding car until it is arrested",
              [](const OneMission& row, int stars) {
                return Stars(stars, Concat("Stars collected >= ", FormatFixed(Threshold(row, stars), 0)));
              }},
    OlderKind{Config::typeTutorial, "Tutorial", Vehicle::kHelicopter, "Learn to fly, then fly the checkpoint course"},
    OlderKind{Config::typeRescueHeli, "RescueHeli", Vehicle::kHelicopter,
              "Lower the ladder to the person and fly them to the base"},
    OlderKind{Config::typeCanadair, "CanadairMain", Vehicle::kHelicopter,
              "Scoop water, put out every fire and land on the pad"},
    OlderKind{Config::typeTruck, "TruckMain", Vehicle::kHelicopter, "Land on the moving vehicle"},
    OlderKind{Config::typeWreck, "WreckMain", Vehicle::kHelicopter,
              "Carry the wrecks to the yard with the magnet, then land on the pad"},
    OlderKind{Config::typeTempest, "TempestMain", Vehicle::kHelicopter,
              "Land by the oxygen cylinders in the storm, then on the pad"},
    OlderKind{Config::typeDockerBoat, "DockerBoat", Vehicle::kHelicopter,
              "Carry the containers to the platform with the magnet, then land on the pad"},
    OlderKind{Config::typeNoEscapeRocket, "NoEscapeRocket", Vehicle::kHelicopter, "Stop the fleeing cars with rockets"},
    OlderKind{Config::typeNoEscapeMagnet, "NoEscapeMagnet", Vehicle::kHelicopter,
              "Grab the fleeing cars with the magnet, then land on the pad"},
    OlderKind{Config::typeMeeting, "MeetingMain", Vehicle::kCar, "Drive to the meeting point in time",
              [](const OneMission& row, int stars) {
                // Has its own wording for one star, so it cannot use `Stars`.
                if (stars == 1) return std::string("Arrive in time");
                const std::string time = Concat("Time left > ", FormatFixed(row.star2, 0), " s");
                // `opt2` picks the rule. With `star2` = 10 and `star3` = 20, a value of 1 gives ">
                // 10 s" and "> 20 s"; any other value keeps "> 10 s" for both and adds the car's
                // state for the third star, leaving `star3` unread.
                if (row.opt2 == 1) return Concat("Time left > ", FormatFixed(Threshold(row, stars), 0), " s");
                return stars == 2 ? time : time + ", car 70 % whole";
              },
              Limit},
    OlderKind{Config::typeShakeOff, "ShakeoffMain", Vehicle::kCar,
              "Shake off the police before they arrest you, then reach the safe place",
              [](const OneMission& row, int stars) {
                // The threshold is a percentage to stay at or under, so fewer is better, as with
                // the violations and boars below.
                return Stars(stars, Concat("Arrest <= ", FormatFixed(Threshold(row, stars), 0), " %"));
              }},
    OlderKind{Config::typeArrest, "ArrestMain", Vehicle::kCar, "Ram the traitor's car until it is wrecked",
              [](const OneMission& row, int stars) {
                return Stars(stars, Concat("Time left > ", FormatFixed(Threshold(row, stars), 0), " s"));
              },
              Limit},
    OlderKind{Config::typeFollowMeCopter, "FollowMeCopter", Vehicle::kHelicopter,
              "Follow the helicopter along its way"},
    OlderKind{Config::typeDriveBoss, "DriverMain", Vehicle::kCar, "Drive your boss there, keeping the speed limits",
              [](const OneMission& row, int stars) {
                return Stars(stars, Concat("Violations <= ", FormatFixed(Threshold(row, stars), 0)));
              }},
    OlderKind{kSanglierType, "SanglierMain", Vehicle::kCar, "Reach the goal in time, hitting few boars",
              [](const OneMission& row, int stars) {
                return Stars(stars, Concat("Boars hit <= ", FormatFixed(Threshold(row, stars), 0)));
              },
              Limit},
};

}  // namespace

// A view of the static table, not a copy, so it stays valid while the program runs.
std::span<const OlderKind> OlderKinds() { return kKinds; }

const OlderKind* OlderKindOf(int type) {
  // Free flight is answered before the search, whatever rows the table holds.
  if (type == Config::typeFreeFlight) return nullptr;
  // A linear search, so the order of the rows does not matter for the lookup; if two rows had the
  // same type, the first would win.
  const auto match = std::ranges::find(kKinds, type, &OlderKind::type);
  return match != kKinds.end() ? &*match : nullptr;
}

}  // namespace cs
