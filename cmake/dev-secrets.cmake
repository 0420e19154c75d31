# DEVELOPMENT VALUES ONLY - NOT REAL SECRETS.
# Service keys and identifiers for local builds and tests. A release build takes the real values
# from the environment at configure time (the variable names below); they are never committed.
set(LOBWICK_DEV_API_KEY "devkey000000000000001")
set(LOBWICK_DEV_FACEBOOK_APP_ID "000000000000001")
set(LOBWICK_DEV_ANALYTICS_KEY "DEVANALYTICSKEY00001")
set(LOBWICK_DEV_AD_UNIT_ID "00000000000000000000000000000000")
# 16 ASCII letters and digits; the encrypted configuration database's key is derived from it.
set(LOBWICK_DEV_CONFIG_PASS_PHRASE "DevConfigKey0016")
