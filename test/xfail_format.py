"""The lit test format of this suite: lit's shell tests, where a test marked
XFAIL that passes fails the run. lit 22 counts such a test as no failure;
here an XFAIL test stands for an open fault, and its passing says the fault
is fixed and the mark must go."""

import lit.formats
import lit.Test


class ShTestXPassFails(lit.formats.ShTest):
    def execute(self, test, lit_config):
        result = super().execute(test, lit_config)
        if result.code is lit.Test.PASS and test.isExpectedToFail():
            return lit.Test.Result(
                lit.Test.UNRESOLVED,
                "passes although marked XFAIL: its fault is fixed, so drop "
                "the mark\n" + (result.output or ""))
        return result
