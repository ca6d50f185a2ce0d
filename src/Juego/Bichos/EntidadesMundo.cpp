#include "Juego/Bichos/EntidadesMundo.h"

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/Bichos/Ente.h"
#include "Juego/Bichos/SellosCompania.h"
#include "Juego/Geometria/DatosTramosAcceso.h"

EntidadesMundo& EntidadesMundo::Instancia()
{
    static EntidadesMundo entidades;
    return entidades;
}

uint16_t EntidadesMundo::GetBitsListas(const Bicho* b) { return b->GetBitsListas(); }

void EntidadesMundo::SetBitsListas(Bicho* b, uint16_t bits) { b->SetBitsListas(bits); }

uint8_t EntidadesMundo::GetMarcasMundo(const Bicho* b) { return b->GetMarcasMundo(); }

void EntidadesMundo::SetMarcasMundo(Bicho* b, uint8_t marcas) { b->SetMarcasMundo(marcas); }

uint32_t EntidadesMundo::GetMarcaVisita(const Bicho* b)
{
    AplicaSellosCompania();
    return b->GetMarcaVisita();
}

void EntidadesMundo::SetMarcaVisita(Bicho* b, uint32_t marca)
{
    AplicaSellosCompania();
    b->SetMarcaVisita(marca);
}

Dummy* EntidadesMundo::GetDummy(const Bicho* b) { return b->GetDummy(); }

void EntidadesMundo::GetPosicion(const Bicho* b, float posicion[3])
{
    posicion[0] = b->GetPosicion().x;
    posicion[1] = b->GetPosicion().y;
    posicion[2] = b->GetPosicion().z;
}

PoligonoMapa* EntidadesMundo::GetPoligono(const Bicho* b) { return b->GetPoligono(); }

int32_t EntidadesMundo::GetEscenario(const Bicho* b) { return b->GetEscenario(); }

// The three kind words are the first three state words: what orders may do to the bicho, what
// may be done with it, and what may be picked up or shown of it.
uint32_t EntidadesMundo::GetPalabraTipo(const Bicho* b, int32_t i)
{
    return i >= 0 && i < 3 ? b->GetEstado(static_cast<PalabraEstadoBicho>(i)) : 0;
}

void EntidadesMundo::GetPosicionDummy(const Dummy* d, float posicion[3])
{
    posicion[0] = d->posicion.x;
    posicion[1] = d->posicion.y;
    posicion[2] = d->posicion.z;
}

PoligonoMapa* EntidadesMundo::GetPoligonoDummy(const Dummy* d) { return d->sector; }

uint32_t EntidadesMundo::GetAngulo(const Bicho* b) { return b->GetAngulo(); }
const char* EntidadesMundo::GetNombre(const Bicho* b) { return b->GetNombre(); }
void EntidadesMundo::SetNombre(Bicho* b, const char* nombre) { b->SetNombre(nombre); }

int32_t EntidadesMundo::GetTipo(const Bicho* b) { return b->GetTipoCompor(); }

void* EntidadesMundo::GetDatosTipo(const Bicho* b) { return b->GetDatosTipo(); }

Bicho* EntidadesMundo::GetPortador(const Bicho* b) { return b->GetPortador(); }

void EntidadesMundo::SetVisible(Bicho* b, bool visible) { b->SetVisible(visible ? 1 : 0); }

bool EntidadesMundo::IsEnRadioManejo(const Bicho* b, const Bicho* otro)
{
    return b != nullptr && otro != nullptr && const_cast<Bicho*>(b)->BichoEnRadioManejo(const_cast<Bicho*>(otro));
}

bool EntidadesMundo::GetTramosGancho(const Bicho* b, TramoPoligono* tramos[2])
{
    const DatosTramosAcceso* d = GetDatosGancho(b);
    if (d == nullptr || d->tramos[0] == nullptr || d->tramos[1] == nullptr) return false;
    tramos[0] = d->tramos[0];
    tramos[1] = d->tramos[1];
    return true;
}

void EntidadesMundo::CreaSiluetaFlash(Bicho* b, int32_t) { b->CreaSiluetaFlash(); }

void EntidadesMundo::ActivaSiluetaFlash(Bicho* b, int32_t estado) { b->ActivaSiluetaFlash(estado); }

int32_t EntidadesMundo::LiberaSiluetaFlash(Bicho* b) { return b->LiberaSiluetaFlash() ? 1 : 0; }

void EntidadesMundo::DestruyeBicho(Bicho* b) { delete b; }

bool EntidadesMundo::IsInicializado(const Dummy* d) { return d->IsInicializado(); }

Bicho* EntidadesMundo::GetDueno(const Dummy* d) { return d->dueno; }

int32_t EntidadesMundo::GetFlags(const Dummy* d) { return d->flags; }
void EntidadesMundo::RegistraDummyEnMundo(Bicho* b, int32_t estado) { b->RegistraDummyEnMundo(estado); }

void EntidadesMundo::SetFlags(Dummy* d, int32_t flags) { d->flags = flags; }

void EntidadesMundo::SetMostrado(Dummy* d, bool mostrado)
{
    d->flags = mostrado ? d->flags | FL_DUMMY_ACTIVO : d->flags & ~FL_DUMMY_ACTIVO;
}

void EntidadesMundo::LiberaDummy(Dummy* d) { d->Libera(); }

void EntidadesMundo::DesenlazaReferencias(Dummy* d) { d->DesenlazaReferencias(); }

void EntidadesMundo::DestruyeDummy(Dummy* d) { delete d; }

uint8_t EntidadesMundo::GetMarca(const Ente* e) { return e->marcaMundo; }

void EntidadesMundo::SetMarca(Ente* e, uint8_t marca) { e->marcaMundo = marca; }

void EntidadesMundo::DestruyeEnte(Ente* e) { delete e; }
