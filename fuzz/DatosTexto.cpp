// Fuzz target: the tagged text data format, with macros (the input is also read as a macro file
// and called) and difficulty alternatives.
#include "data/BufferTexto.h"
#include "data/FicheroDatos.h"
#include "data/Macro.h"
#include "data/TablaMacros.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace {

void Anade(TablaMacros& tabla, const char* nombre, const char* texto)
{
    auto macro = std::make_unique<Macro>();
    if (macro->CargaDeTexto(nombre, texto) == 0) tabla.Anade(std::move(macro));
}

void Recorre(const NodoDatos* nodo, int nivel)
{
    if (nodo == nullptr || nivel > 50) return;
    nodo->ValorFloat();
    nodo->ValorInt();
    char nombre[32];
    nodo->ValorNombre(nombre);
    nodo->ComoAngulo();
    for (int32_t i = 0; i < nodo->GetNumHijos() && i < 100; ++i) Recorre(nodo->GetHijoIndice(i), nivel + 1);
}

void Parsea(const char* texto, TablaMacros& tabla)
{
    FicheroDatosTexto fichero;
    if (fichero.LeeTexto(texto, &tabla) != 0) return;
    Recorre(fichero.GetRaiz(), 0);
    BufferTexto compacto;
    fichero.GetRaiz()->Escribe(compacto);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    const std::string texto(reinterpret_cast<const char*>(datos), tamano);
    TablaMacros tabla;
    tabla.Inicializa();
    Anade(tabla, "PUNTO", "P X 0\nP Y\n---[ .X $X $$Y .Y $Y $$ ]");
    Anade(tabla, "YO", "P A\n---( MACRO YO A $A ENDMACRO MACRO YO ENDMACRO )");
    Anade(tabla, "DIF", "P N 1\n---( $N )");
    Anade(tabla, "ENTRADA", texto.c_str());
    Parsea(texto.c_str(), tabla);
    Parsea(("MACRO ENTRADA X 1 Y ( 2 3 ) N<L@> ( a b c ) ENDMACRO"), tabla);
    return 0;
}
