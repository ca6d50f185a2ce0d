#include "Main/Aplicacion/SesionMisionPrograma.h"

#include <cstring>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Mision/Mision.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Vistas/GestorVisores.h"
#include "Juego/Vistas/V_Visor.h"

namespace {

constexpr uint32_t TAM_VISTA = 28;
constexpr uint32_t TAM_POSICION = 20;

// Little-endian words, the form the records take in the file.
void Pon(uint8_t* b, uint32_t v)
{
    for (int i = 0; i < 4; ++i) b[i] = uint8_t(v >> (8 * i));
}
uint32_t Toma(const uint8_t* b)
{
    return uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
}
void PonFloat(uint8_t* b, float f)
{
    uint32_t v = 0;
    std::memcpy(&v, &f, 4);
    Pon(b, v);
}
float TomaFloat(const uint8_t* b)
{
    const uint32_t v = Toma(b);
    float f = 0.0f;
    std::memcpy(&f, &v, 4);
    return f;
}

GestorVisores* Visores() { return g_Mision ? g_Mision->GetVisores() : nullptr; }

}  // namespace

bool SesionMisionPrograma::HayMision() { return g_Mision && g_Mision->IsCargada(); }
const char* SesionMisionPrograma::GetFicheroMision() { return g_Mision ? g_Mision->GetNombre() : nullptr; }
const char* SesionMisionPrograma::GetCarpetaMision() { return g_Mision ? g_Mision->GetCarpeta() : nullptr; }

int32_t SesionMisionPrograma::CargaMision(const char* carpeta, const char* fichero)
{
    return g_Mision ? g_Mision->Carga(carpeta, fichero) : 1;
}

uint32_t SesionMisionPrograma::GetVistaCamara(uint8_t* buffer)
{
    RegistroVistaVisor r;
    if (!buffer || !Visores() || Visores()->GetVistaCamara(r) != int32_t(TAM_VISTA)) return 0;
    Pon(buffer, uint32_t(r.escenario));
    Pon(buffer + 4, uint32_t(r.vista));
    Pon(buffer + 8, uint32_t(r.inclinacion));
    Pon(buffer + 12, uint32_t(r.giro));
    PonFloat(buffer + 16, r.zoom);
    PonFloat(buffer + 20, r.x);
    PonFloat(buffer + 24, r.y);
    return TAM_VISTA;
}

void SesionMisionPrograma::SetVistaCamara(const uint8_t* b, uint32_t tamano)
{
    if (!b || tamano != TAM_VISTA || !Visores()) return;
    RegistroVistaVisor r;
    r.escenario = int32_t(Toma(b));
    r.vista = int32_t(Toma(b + 4));
    r.inclinacion = int32_t(Toma(b + 8));
    r.giro = int32_t(Toma(b + 12));
    r.zoom = TomaFloat(b + 16);
    r.x = TomaFloat(b + 20);
    r.y = TomaFloat(b + 24);
    Visores()->SetVistaCamara(r);
}

int32_t SesionMisionPrograma::GetNumBichos()
{
    return g_Mundo ? g_Mundo->Listas().GetBichos().GetElementos().GetCuenta() : 0;
}

Bicho* SesionMisionPrograma::GetBicho(int32_t indice)
{
    if (!g_Mundo || indice < 0) return nullptr;
    CIteradorLista<Bicho*> it;
    int32_t i = 0;
    Bicho* encontrado = nullptr;
    for (it.Inicia(&g_Mundo->Listas().GetBichos().GetElementos(), true); !it.IsFinal() && !encontrado; it.Avanza(), ++i)
        if (i == indice) encontrado = it.Actual();
    it.Termina();
    return encontrado;
}

Bicho* SesionMisionPrograma::BuscaBicho(const char* nombre) { return g_Mundo ? g_Mundo->BuscaBicho(nombre) : nullptr; }

void SesionMisionPrograma::GetNombreBicho(const Bicho* bicho, char* nombre32)
{
    if (!nombre32) return;
    std::memset(nombre32, 0, 32);
    if (bicho) std::memcpy(nombre32, bicho->nombre, 32);
}

uint32_t SesionMisionPrograma::GetPosicionCompleta(Bicho* bicho, uint8_t* buffer)
{
    PosicionCompleta p;
    if (!bicho || !buffer || bicho->GetPosicionCompleta(p) != int32_t(TAM_POSICION)) return 0;
    PonFloat(buffer, p.x);
    PonFloat(buffer + 4, p.y);
    PonFloat(buffer + 8, p.z);
    Pon(buffer + 12, p.angulo);
    Pon(buffer + 16, uint32_t(p.escenario));
    return TAM_POSICION;
}

void SesionMisionPrograma::SetPosicionCompleta(Bicho* bicho, const uint8_t* b, uint32_t tamano)
{
    if (!bicho || !b || tamano != TAM_POSICION) return;
    PosicionCompleta p;
    p.x = TomaFloat(b);
    p.y = TomaFloat(b + 4);
    p.z = TomaFloat(b + 8);
    p.angulo = Toma(b + 12);
    p.escenario = int32_t(Toma(b + 16));
    bicho->SetPosicionCompleta(p);
}
