/* The 3D-mouse kit: a small C interface that opens the 3D mouse of the
 * desktop and turns its input into event records.
 *
 * On Linux the device is reached through libspnav and the spacenavd daemon.
 * The library is loaded when SiInitialize runs; when it is missing or no
 * daemon answers, SiInitialize answers SI_NO_DRIVER and every other call
 * answers its "none" value, so the application simply has no 3D-mouse input.
 *
 * All calls belong to the GUI thread. */
#ifndef SIAPP_SIAPP_H
#define SIAPP_SIAPP_H

#include <siapp/siapp_export.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Answers of the kit's calls. */
enum {
    SI_OK = 0,              /* done */
    SI_FAILED = 1,          /* the call could not be done (not initialised, no device) */
    SI_DEVICE_EVENT = 5,    /* SiGetEvent: the record holds a device event */
    SI_NOT_AN_EVENT = 6,    /* SiGetEvent: nothing from the device */
    SI_NO_DRIVER = 16       /* SiInitialize: the device library could not be loaded,
                               or its daemon does not answer */
};

/* Types of an event record. */
enum {
    SI_EVENT_MOTION = 2,     /* six axis values in axes[] */
    SI_EVENT_MOTION_END = 4, /* the device came back to rest */
    SI_EVENT_COMMAND = 12    /* a device command, code in command */
};

/* Command codes the kit reports for the device's buttons: button n (counted
 * from 0) reports SiButtonCommand(n). Buttons beyond the table report no
 * command. */
enum { SI_BUTTON_COMMAND_COUNT = 11 };

/* Axis order in an event record's axes[]. */
enum { SI_TX = 0, SI_TY = 1, SI_TZ = 2, SI_RX = 3, SI_RY = 4, SI_RZ = 5, SI_AXIS_COUNT = 6 };

/* An open device connection; null means none. */
typedef struct SiDevice *SiHandle;

/* Where the device's events are to be delivered: the application's native
 * window. Filled by SiOpenWinInit. */
typedef struct SiOpenData {
    unsigned long long window;
} SiOpenData;

/* Unused device selection; pass null. */
typedef struct SiDeviceMask SiDeviceMask;

/* The native message a device event may arrive in. Filled by
 * SiGetEventWinInit; on Linux events arrive on the connection itself and the
 * message is not read. */
typedef struct SiEventInput {
    unsigned int message;
    unsigned long long wParam;
    long long lParam;
} SiEventInput;

/* One device event. */
typedef struct SiEventRecord {
    int type;                  /* SI_EVENT_* */
    int axes[SI_AXIS_COUNT];   /* motion: tx, ty, tz, rx, ry, rz */
    unsigned int period;       /* motion: milliseconds since the previous motion, 0 unknown */
    int command;               /* command: the command code */
} SiEventRecord;

/* Loads the device library and connects to its daemon. SI_OK, or
 * SI_NO_DRIVER when either is missing. Calling it again while initialised
 * answers SI_OK. */
SIAPP_EXPORT int SiInitialize(void);

/* Number of devices available after SiInitialize: 1 while connected, else 0. */
SIAPP_EXPORT int SiGetNumDevices(void);

/* Fills the open data with the native window id. */
SIAPP_EXPORT void SiOpenWinInit(SiOpenData *data, unsigned long long window);

/* Sets how the driver's own user interface behaves; kept for the callers,
 * without effect here. SI_OK. */
SIAPP_EXPORT int SiSetUiMode(SiHandle handle, unsigned int mode);

/* Opens the device (deviceId -1: any) for the application. Answers the
 * handle, or null when the kit is not initialised or no device is there. */
SIAPP_EXPORT SiHandle SiOpen(const char *applicationName, int deviceId,
                             const SiDeviceMask *mask, int mode, const SiOpenData *data);

/* Closes the connection and unloads the device library. Open handles become
 * invalid; calls with them answer their "none" values. */
SIAPP_EXPORT void SiTerminate(void);

/* Records the native message that may carry a device event. */
SIAPP_EXPORT void SiGetEventWinInit(SiEventInput *input, unsigned int message,
                                    unsigned long long wParam, long long lParam);

/* Takes the next pending device event into record: SI_DEVICE_EVENT, or
 * SI_NOT_AN_EVENT when nothing is pending, the handle is null or stale, or
 * an argument is null. flags is kept for the callers (pass 1). */
SIAPP_EXPORT int SiGetEvent(SiHandle handle, int flags, const SiEventInput *input,
                            SiEventRecord *record);

/* The file descriptor that becomes readable when device events are pending
 * (watch it with a socket notifier and call SiGetEvent until it answers
 * SI_NOT_AN_EVENT); -1 for a null or stale handle. */
SIAPP_EXPORT int SiGetEventSource(SiHandle handle);

/* The command code reported for a device button (0-based), or 0 for none. */
SIAPP_EXPORT int SiButtonCommand(int button);

#ifdef __cplusplus
}
#endif

#endif
