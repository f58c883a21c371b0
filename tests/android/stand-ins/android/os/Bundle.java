package android.os;

/** Stand-in: the saved state, which the app does not use. */
public class Bundle {}
