#ifndef SAMPLELAB_H
#define SAMPLELAB_H

#include <QString>

// The path of a file of the sample lab: beside the executable (the build
// copies sample/ there), else in the source tree.
QString SampleLabFile(const QString& fileName);

#endif // SAMPLELAB_H
