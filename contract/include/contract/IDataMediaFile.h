#ifndef IDATAMEDIAFILE_H
#define IDATAMEDIAFILE_H


// One media file of a scan result. Only slot 10 is used by the module.
class IDataMediaFile
{
public:
    virtual void Reserved0() = 0;
    virtual void Reserved1() = 0;
    virtual void Reserved2() = 0;
    virtual void Reserved3() = 0;
    virtual void Reserved4() = 0;
    virtual void Reserved5() = 0;
    virtual void Reserved6() = 0;
    virtual void Reserved7() = 0;
    virtual void Reserved8() = 0;
    virtual void Reserved9() = 0;
    virtual void SetChecked(bool bChecked) = 0;
protected:
    ~IDataMediaFile() = default;
};

#endif // IDATAMEDIAFILE_H
