#include "Juego/Armas/ImpactosMundo.h"

#include "Juego/Armas/ImpactoBala.h"

namespace {

void Destruye(ImpactoBase* impacto) { delete impacto; }

}  // namespace

bool OperacionesImpactoBalas::IsGolpeando(const ImpactoBase* i) { return i->IsGolpeando(); }
void OperacionesImpactoBalas::Avanza(ImpactoBase* i) { i->Actualiza(); }
bool OperacionesImpactoBalas::IsTerminado(const ImpactoBase* i) { return i->IsTerminado(); }

void OperacionesImpactoBalas::GetPosicion(const ImpactoBase* i, float posicion[3])
{
    const Vector3D& p = i->GetPosicion();
    posicion[0] = p.x;
    posicion[1] = p.y;
    posicion[2] = p.z;
}

PoligonoMapa* OperacionesImpactoBalas::GetPoligono(const ImpactoBase* i) { return i->GetPoligono(); }
float OperacionesImpactoBalas::GetAltura(const ImpactoBase* i) { return i->GetAltura(); }
float OperacionesImpactoBalas::GetRadio(const ImpactoBase* i) { return i->GetRadio(); }
bool OperacionesImpactoBalas::Acepta(ImpactoBase* i, Bicho* b) { return b != nullptr && i->PuedeDanar(b); }
void OperacionesImpactoBalas::Golpea(ImpactoBase* i, Bicho* b) { i->ImpactaBicho(b); }
int32_t OperacionesImpactoBalas::GetTipo(const ImpactoBase* i) { return i->GetTipo(); }
ImpactoBase* OperacionesImpactoBalas::CreaPorTipo(int32_t tipo) { return CreaImpactoPorTipo(tipo); }

int32_t OperacionesImpactoBalas::Serializa(ImpactoBase* i, int32_t direccion, FlujoGrabaCarga* flujo)
{
    return i != nullptr && flujo != nullptr ? i->Serializa(direccion, flujo) : 1;
}

OperacionesImpacto::Liberador OperacionesImpactoBalas::GetLiberador() { return &Destruye; }
