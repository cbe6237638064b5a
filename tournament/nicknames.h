/*
 * Supplies a constant table of names that every source file including it shares as one array, with
 * nothing built at run time.
 */
#pragma once

// The tournament entrants' nicknames, in the order the set-up draws them
// from; the last one is never drawn. "Ben" stands twice.
inline constexpr int kNicknameCount = 110;
// Each row has room for 14 characters and the closing zero. Rows and count must change together:
// with fewer than 110 names the remaining rows become empty strings, while an extra or overlong
// name does not compile.
inline constexpr char nicknameTable[kNicknameCount][15] = {
    "Pilot", "Werner", "Hunter", "Velvet", "Nika", "Frode", "Ben", "Aaron", "Maxim", "Manfred",
    "Ralf", "Karina", "Kevin", "Reiner", "Harry", "Lloyd", "James", "Robert", "Razor", "Fisher",
    "Goran", "Puma", "Martin", "Flower", "Sarah", "Harmony", "Ben", "Albina", "Renata", "Star23",
    "Rocket", "Rasmus", "Shark", "Spark", "Tony", "Eduard", "Karl", "Adam", "Agatha", "Petra",
    "Quentin", "Stan", "Alice", "Trevor", "Rachel", "Vincent", "Alfred", "Jacob", "Tracy", "Phil",
    "Walter", "Sue", "Alan", "Dora", "Herman", "Sunny", "Walker", "Dirk", "Iggy", "Stacy", "Albert",
    "Jasper", "Boris", "Molly", "Doug", "Nelson", "Oliver", "Jeffrey", "Oscar", "Nancy", "Dudley",
    "Jessica", "Pamela", "Neil", "Jeremy", "Duncan", "Elen", "Lance", "Malcolm", "Madlyn", "Larry",
    "Laura", "Layton", "Maggie", "Lee", "Leo", "Larisa", "Amanda", "Marilyn", "Marlon", "Marvin",
    "Mason", "Rose", "Roxana", "Roy", "Rudy", "Russel", "Ryan", "Scott", "Sharon", "Simon", "Lotar",
    "Bernard", "Eddie", "Fighter", "Eagle", "Racer", "Helmut", "Angela", "Mutant",
};

