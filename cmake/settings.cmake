# The settings of a build. Change one with, for instance: cmake --preset release -DORVIK_STORE=apple
set(ORVIK_STORE "none" CACHE STRING "The app store that the build is for; 'apple' signs in to the leaderboards")
set(ORVIK_AD_PROVIDER "local" CACHE STRING "The advertising provider's name")
set(ORVIK_BANNER_UNIT "" CACHE STRING "The banner's advert unit; while it is empty, no advert shows")
set(ORVIK_INTERSTITIAL_UNIT "" CACHE STRING "The interstitial's advert unit")
