#include "Juego/Escenarios/GestoresMundoEnCurso.h"
#include "Juego/Sonido/ServiciosAudio.h"
#include "base/RegistroCaras.h"

#include "Juego/Animadores/Animador.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Plantilla.h"
#include "Juego/Sonido/RespuestasVozTabla.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/ConsultasMision.h"
#include "Juego/Escenarios/Escenario.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "Juego/Bichos/ConsultasMundoEnCurso.h"
#include "Juego/Geometria/SueloMundo.h"
#include "sound/GestorSndFis.h"

namespace {

ServiciosAudio vacios;
ServiciosAudio* instalados = nullptr;

bool Instalados() { return instalados != nullptr; }
const AltaGrupoCara ALTAS[] = {
    {"ServiciosAudio", "the application's screen and its mouse manager's replay", "the application", &Instalados},
    {"ServiciosAudio", "the loading flag of a network game", "network", &Instalados},
};

}  // namespace

void ServiciosAudio::GetPosicionBicho(const Bicho* bicho, float posicion[3], int32_t& escenario)
{
    posicion[0] = bicho->GetPosicion().x;
    posicion[1] = bicho->GetPosicion().y;
    posicion[2] = bicho->GetPosicion().z;
    escenario = GetEscenarioDeSuelo(bicho->GetPoligono());
}

int32_t ServiciosAudio::GetNumIdentidades() { return GetNumEntradasVoz(); }

const char* ServiciosAudio::GetNombreIdentidad(int32_t fila)
{
    return fila >= 0 && fila < GetNumEntradasVoz() ? GetNombreVoz(fila) : nullptr;
}

int32_t ServiciosAudio::GetVozIdentidad(int32_t fila)
{
    return fila >= 0 && fila < GetNumEntradasVoz() ? GetVozEntrada(fila) : -1;
}

int32_t ServiciosAudio::GetVozBicho(const Bicho* bicho)
{
    if (bicho == nullptr) return -1;
    const int32_t voz = GetVozPorIdentidad(GetIdentidadBicho(bicho));
    if (voz >= 0) return voz;
    const Animador* animador = bicho->GetAnimador();
    return animador != nullptr ? GetVozPorAnimacion(animador->GetNombreRepresentacion()) : -1;
}

int32_t ServiciosAudio::GetEscenarioActivo()
{
    const ConsultasMision* mision = GetConsultasMision();
    return mision != nullptr ? mision->GetEscenarioActivo() : -1;
}

int32_t ServiciosAudio::GetNumEscenarios() { return GetNumEscenariosGeometriaMundoEnCurso(); }

int32_t ServiciosAudio::BuscaEscenario(const char* nombre) { return GetNumEscenarioMundo(nombre); }

const char* ServiciosAudio::GetMusicaEscenario(int32_t indice)
{
    const ListaEscenarios* escenarios = GetEscenariosMundoEnCurso();
    const Escenario* e = escenarios != nullptr ? escenarios->GetEscenario(indice) : nullptr;
    return e != nullptr ? e->musica : "";
}

ServiciosAudio& GetServiciosAudio() { return instalados != nullptr ? *instalados : vacios; }

void PonServiciosAudio(ServiciosAudio* servicios) { instalados = servicios; }
