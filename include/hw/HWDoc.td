//===- HWDoc.td - Everything the hw reference page covers --*- tablegen -*-===//

include "hw/HWDialect.td"
include "hw/HWTypes.td"
include "hw/HWOps.td"
