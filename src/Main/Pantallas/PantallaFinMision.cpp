#include "Main/Pantallas/PantallaFinMision.h"

void PantallaFinMision::Libera()
{
    texto.reset();
    PantallaComun::Libera();
}

void PantallaFinMision::Muestra(int32_t resultadoMision, const char* textoFinal)
{
    resultado = resultadoMision;
    texto.reset();
    if (textoFinal) texto = textoFinal;
}

void PantallaFinMision::MuestraConPuntuacion(int32_t resultado, const char* texto, const int32_t valores[9])
{
    (void)valores;  // recorded by the player session's statistics once that exists
    Muestra(resultado, texto);
}
