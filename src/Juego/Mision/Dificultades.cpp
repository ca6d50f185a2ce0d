#include "Juego/Mision/Dificultades.h"

#include "Juego/Mision/Perfiles.h"
#include "base/CompararTextos.h"
#include "data/SesionJugador.h"
#include "data/TablaTextos.h"

namespace {

struct FilaDificultad {
    const char* nombre;
    const char* texto;
};

constexpr FilaDificultad kTabla[NUM_DIFICULTADES] = {{"FACIL", "DIFF"}, {"NORMAL", "DIFN"}, {"DIFICIL", "DIFD"}};

constexpr const char* kDesconocido = "DESCONOCIDO";

// The index compared unsigned, so that negative values fall outside too.
bool EnTabla(int32_t indice) { return static_cast<uint32_t>(indice) < static_cast<uint32_t>(NUM_DIFICULTADES); }

}  // namespace

int32_t GetIndiceDificultad(const char* nombre)
{
    for (int32_t i = 0; i < NUM_DIFICULTADES; ++i)
        if (IgualesSinMayusculas(kTabla[i].nombre, nombre)) return i;
    return 0;
}

const char* GetNombreDificultad(int32_t indice) { return EnTabla(indice) ? kTabla[indice].nombre : kDesconocido; }

const char* GetTextoDificultadONulo(int32_t indice)
{
    if (!EnTabla(indice)) return nullptr;
    if (g_TablaTextos == nullptr) return " ";
    return g_TablaTextos->GetTextoNombre(kTabla[indice].texto);
}

const char* GetTextoDificultad(int32_t indice)
{
    const char* texto = GetTextoDificultadONulo(indice);
    return texto != nullptr ? texto : kDesconocido;
}

uint32_t GetIdTextoDificultad(int32_t indice)
{
    return EnTabla(indice) ? TablaTextos::Identificador(kTabla[indice].texto) : 0;
}

int32_t GetDificultadActual() { return g_Perfiles != nullptr ? g_Perfiles->GetDificultad() : DIFICULTAD_NORMAL; }

void SetDificultadActual(int32_t indice)
{
    if (g_Perfiles != nullptr) g_Perfiles->SetDificultad(indice);
}

void AplicaDificultadDelPerfil()
{
    if (g_SesionJugador == nullptr || g_Perfiles == nullptr) return;
    const ProgresoCampana* progreso = dynamic_cast<const ProgresoCampana*>(g_SesionJugador->GetProgreso());
    if (progreso != nullptr) g_Perfiles->SetDificultad(progreso->GetDificultadPerfil());
}
