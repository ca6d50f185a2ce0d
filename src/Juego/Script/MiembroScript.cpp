#include "Juego/Script/MiembroScript.h"

#include <cstring>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/Ente.h"
#include "Juego/Script/MundoScript.h"
#include "Juego/Script/ServiciosScript.h"
#include "data/GrabaCarga.h"

void MiembroScript::SetNombre(const char* texto)
{
    std::memset(nombre, 0, sizeof nombre);
    if (texto != nullptr) std::memcpy(nombre, texto, strnlen(texto, sizeof nombre - 1));
    bicho = nullptr;
    ente = nullptr;
    tipo = SIN_RESOLVER;
}

void MiembroScript::Limpia() { SetNombre(nullptr); }

void MiembroScript::SetBicho(Bicho* b)
{
    SetNombre(b != nullptr ? b->GetNombre() : nullptr);
    bicho = b;
    tipo = TIPO_BICHO;
}

void MiembroScript::SetEnte(Ente* e)
{
    SetNombre(e != nullptr ? e->GetNombre() : nullptr);
    ente = e;
    tipo = TIPO_ENTE;
}

int32_t MiembroScript::Resuelve()
{
    bicho = nullptr;
    ente = nullptr;
    if (nombre[0] == '\0') return 1;
    switch (tipo) {
    case SIN_RESOLVER:
        if ((bicho = BuscaBichoScript(nombre)) != nullptr) {
            tipo = TIPO_BICHO;
            return 0;
        }
        if ((ente = BuscaEnteMundoScript(nombre)) != nullptr) {
            tipo = TIPO_ENTE;
            return 0;
        }
        return 1;
    case TIPO_BICHO: bicho = BuscaBichoScript(nombre); return bicho != nullptr ? 0 : 1;
    case TIPO_ENTE: ente = BuscaEnteMundoScript(nombre); return ente != nullptr ? 0 : 1;
    default: return 1;
    }
}

void MiembroScript::CopiaNombre()
{
    const EntidadReferenciable* e = GetEntidad();
    if (e == nullptr) return;
    std::memset(nombre, 0, sizeof nombre);
    const char* propio = e->GetNombre();
    if (propio != nullptr) std::memcpy(nombre, propio, strnlen(propio, sizeof nombre - 1));
}

EntidadReferenciable* MiembroScript::GetEntidad() const
{
    if (tipo == TIPO_BICHO) return bicho;
    if (tipo == TIPO_ENTE) return ente;
    return nullptr;
}

bool MiembroScript::IsEntidad(const EntidadReferenciable* e) const { return e != nullptr && GetEntidad() == e; }

// An ente has no out-of-action state of its own: a resolved ente always acts.
bool MiembroScript::IsMuerto() const
{
    const Bicho* b = GetBicho();
    return b != nullptr && b->IsEstado(PALABRA_ENTIDAD, MUERTO_O_ABATIDO);
}

bool MiembroScript::IsOperativo() const
{
    if (const Bicho* b = GetBicho())
        return !b->IsEstado(PALABRA_ENTIDAD, NO_OPERATIVO) && !b->IsEstado(PALABRA_CRIATURA, FLAG_ESPECIAL);
    return GetEnte() != nullptr;
}

bool MiembroScript::IsFlagEspecial() const
{
    const Bicho* b = GetBicho();
    return b != nullptr && b->IsEstado(PALABRA_CRIATURA, FLAG_ESPECIAL);
}

PosMundo MiembroScript::GetPos() const
{
    PosMundo p;
    if (const Bicho* b = GetBicho()) {
        p.x = b->GetPosicion().x;
        p.y = b->GetPosicion().y;
        p.z = b->GetPosicion().z;
        p.poligono = b->GetPoligono();
    }
    return p;
}

PoligonoMapa* MiembroScript::GetSector() const
{
    const Bicho* b = GetBicho();
    return b != nullptr ? b->GetPoligono() : nullptr;
}

int32_t MiembroScript::GetNumEscenario() const
{
    const Bicho* b = GetBicho();
    return b != nullptr ? b->GetEscenario() : 0;
}

PosicionNombrada* MiembroScript::GetPosPredefReservada() const
{
    const Bicho* b = GetBicho();
    return b != nullptr ? b->GetReservaPaso() : nullptr;
}

uint32_t MiembroScript::GetAngulo() const
{
    const Bicho* b = GetBicho();
    return b != nullptr ? b->GetAngulo() : 0;
}

bool MiembroScript::IsEnZonaMapa(int32_t zona) const
{
    const Bicho* b = GetBicho();
    return b != nullptr && IsBichoEnZonaMapa(b, zona);
}

int32_t MiembroScript::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    int32_t t = tipo;
    if (GrabaCargaNombreCrudo(direccion, nombre, flujo) || GrabaCargaValor(direccion, &t, flujo)) return 1;
    if (!direccion) {
        if (t < SIN_RESOLVER || t > TIPO_ENTE) return 1;
        tipo = t;
        bicho = nullptr;
        ente = nullptr;
    }
    return 0;
}

bool MiembroScript::operator==(const MiembroScript& otro) const
{
    if (tipo != otro.tipo || std::strcmp(nombre, otro.nombre) != 0) return false;
    if (tipo == TIPO_BICHO) return bicho == otro.bicho;
    if (tipo == TIPO_ENTE) return ente == otro.ente;
    return true;
}
