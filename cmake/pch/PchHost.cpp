// The one file of a target that only compiles the precompiled headers its group shares.
