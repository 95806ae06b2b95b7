#pragma once
// The site's date-picker record, kept by the document as "DatePicker".
void RegisterDatePickerClasses();
