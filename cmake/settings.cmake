# The settings of a build. Change one with, for instance: cmake --preset release -DORVIK_STORE=apple
set(ORVIK_STORE "none" CACHE STRING "The app store that the build is for; 'apple' signs in to the leaderboards")
set(ORVIK_AD_PROVIDER "local" CACHE STRING "The advertising provider's name")
set(ORVIK_BANNER_UNIT "" CACHE STRING "The banner's advert unit; while it is empty, no advert shows")
set(ORVIK_INTERSTITIAL_UNIT "" CACHE STRING "The interstitial's advert unit")

# Where the menus lead. The defaults lie in example.com, which is reserved and belongs to no stranger.
set(ORVIK_MICROBLOG_URL "https://example.com/quorbit/microblog" CACHE STRING "The studio's microblog profile")
set(ORVIK_SOCIAL_URL "https://example.com/quorbit/social" CACHE STRING "The studio's social-network page")
set(ORVIK_FEEDBACK_ADDRESS "feedback@example.com" CACHE STRING "The mail address for feedback")
set(ORVIK_SOUND_AUTHOR_URL "https://example.com/corlith" CACHE STRING "The sound author's web site")
set(ORVIK_COLLECTOR1_URL "https://example.com/fennrick" CACHE STRING "The first collector's profile")
set(ORVIK_COLLECTOR2_URL "https://example.com/gorvatch" CACHE STRING "The second collector's profile")
set(ORVIK_COLLECTOR3_URL "https://example.com/hollimar" CACHE STRING "The third collector's profile")
set(ORVIK_WALLPAPER_URL "https://example.com/quorbit/wallpaper.png" CACHE STRING "The wallpaper, a PNG or JPEG")
