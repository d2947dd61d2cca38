# The patient layout: where each patient piece sits, turns and is drawn, and the body places,
# written at build time by the art generator (tools/artgen/patients/layout_data.py) from the
# tables the piece pictures are cut with, as the header artgen/PatientLayout.h that the
# patient templates are built from. The generator first checks that the pictures in
# content/art/patients are the ones those tables draw, so art and layout cannot part.
# The numbers are compiled in: nothing more ships in the data folder, the install or the page.
find_program(VET_PYTHON NAMES python3 REQUIRED)
set(VET_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
set(VET_PATIENT_LAYOUT ${VET_GENERATED_DIR}/artgen/PatientLayout.h)
file(GLOB VET_PATIENT_GENERATOR CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/artgen/patients/*.py)
file(GLOB VET_PATIENT_PICTURES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/art/patients/*.svg)
add_custom_command(OUTPUT ${VET_PATIENT_LAYOUT}
  COMMAND ${VET_PYTHON} -B ${CMAKE_SOURCE_DIR}/tools/artgen/patients/layout_data.py ${VET_PATIENT_LAYOUT}
  DEPENDS ${VET_PATIENT_GENERATOR} ${CMAKE_SOURCE_DIR}/tools/artgen/svg.py
          ${CMAKE_SOURCE_DIR}/content/art/palette.md ${VET_PATIENT_PICTURES}
  COMMENT "Writing the patient layout from the art generator's tables" VERBATIM)
target_sources(vet_content PRIVATE ${VET_PATIENT_LAYOUT})
target_include_directories(vet_content PRIVATE ${VET_GENERATED_DIR})
