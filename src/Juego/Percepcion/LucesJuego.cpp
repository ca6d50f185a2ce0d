#include "Juego/Percepcion/LucesJuego.h"

#include <cmath>
#include <new>

#include "Juego/Percepcion/Luces.h"
#include "Juego/Percepcion/MundoVista.h"

Luz* CaraLucesJuego::Crea(const char* nombre, bool conLuz3D)
{
    Luz* luz = new (std::nothrow) Luz;
    if (luz) luz->Inicializa(conLuz3D, nombre);
    return luz;
}

void CaraLucesJuego::Destruye(Luz* luz) { delete luz; }

bool CaraLucesJuego::IsInicializada(const Luz* luz) { return luz && luz->IsInicializada(); }

int32_t CaraLucesJuego::GetEscenario(const Luz* luz) { return luz ? luz->GetEscenario() : -1; }

const char* CaraLucesJuego::GetNombre(const Luz* luz) { return luz ? luz->GetNombre() : nullptr; }

void CaraLucesJuego::QuitaGrafico(Luz* luz)
{
    if (luz) luz->LiberaLuz3D();
}

void CaraLucesJuego::VaciaListas(Luz* luz)
{
    if (luz) luz->VaciaListas();
}

void CaraLucesJuego::Actualiza(Luz* luz) { VaciaListas(luz); }

bool CaraLucesJuego::ContienePunto(Luz* luz, const Vector3D& punto) { return luz && luz->IsPuntoIluminado(punto); }

bool CaraLucesJuego::AlcanzaPunto(Luz* luz, const Vector3D& punto) { return luz && luz->IsPuntoAlcanzado(punto); }

void CaraLucesJuego::CalculaSombra(Luz* luz, const Vector3D& punto, uint32_t& angulo, float& elongacion,
                                   bool noIluminado)
{
    if (!luz) return;
    float grados = 0.0f;
    luz->CalculaSombra(punto, grados, elongacion, noIluminado);
    angulo = uint32_t(int64_t(std::trunc(double(grados) * 4294967296.0 / 360.0)));
}

bool CaraLucesJuego::AnadeIluminado(Luz* luz, Bicho* bicho) { return luz && luz->AnadeIluminado(bicho); }

bool CaraLucesJuego::AnadeIluminado(Luz* luz, Dummy* dummy) { return luz && luz->AnadeIluminado(dummy); }

int32_t CaraLucesJuego::GrabaCarga(Luz* luz, int32_t direccion, FlujoGrabaCarga* flujo)
{
    return luz ? luz->GrabaCarga(direccion, flujo) : 1;
}

void CaraLucesJuego::SetPosicion(Luz* luz, int32_t escenario, const Vector3D& posicion, const Vector3D& mira,
                                 float radio)
{
    if (luz) luz->SetPosicion(escenario, posicion, mira, radio);
}

void CaraLucesJuego::SetDireccion(Luz* luz, const Vector3D& mira)
{
    if (luz) luz->SetDireccion(mira);
}

void CaraLucesJuego::Enciende(Luz* luz, bool encendida)
{
    if (luz) luz->Enciende(encendida);
}

bool CaraLucesJuego::IsEncendida(const Luz* luz) { return luz && luz->IsEncendida(); }

bool CaraLucesJuego::GetMira(const Luz* luz, Vector3D& mira)
{
    if (luz == nullptr) return false;
    mira = luz->GetPuntoMira();
    return true;
}

bool CaraLucesJuego::IluminaObjetivo(Luz* luz, const ReferenciaObjetivo& objetivo)
{
    return luz && luz->IsObjetivoIluminado(objetivo);
}

bool CaraLucesJuego::IsEscuadraOculta() const { return IsInvisiblesActivo(); }
