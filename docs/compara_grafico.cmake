# Redraws the accuracy plot and compares it with the committed one.
execute_process(COMMAND ${PROGRAMA} ${NOVO} RESULT_VARIABLE estado)
if(NOT estado EQUAL 0)
  message(FATAL_ERROR "grafico_precisao falhou: ${estado}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${NOVO} ${DESENHO}
                RESULT_VARIABLE diferente)
if(diferente)
  message(FATAL_ERROR "docs/precisao.svg está desactualizado: corra `ninja grafico_precisao_svg`")
endif()
