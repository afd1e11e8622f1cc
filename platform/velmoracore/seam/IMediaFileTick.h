#ifndef IMEDIAFILETICK_H
#define IMEDIAFILETICK_H

// What the stand-in core's media files answer beyond the core's interface,
// which can set a file's tick but not read it: the stand-in preview window
// shows each file ticked as the core keeps it.
class IMediaFileTick
{
public:
    virtual bool IsChecked() const = 0;

protected:
    ~IMediaFileTick() = default;
};

#endif // IMEDIAFILETICK_H
