#include "base/ExploradorPoligonos.h"

InterfazGeometriaEscenario* g_InterfazGeometriaEscenario = nullptr;

void ExploradorPoligonos::Inicia(PoligonoMapa* inicio)
{
    Termina();
    anillo_.Vacia();
    InterfazGeometriaEscenario* mundo = g_InterfazGeometriaEscenario;
    if (!inicio || !mundo) return;
    geometria_ = mundo->GetGeometria(inicio);
    if (!geometria_) return;
    mundo->IncrementaMarcaVisitaPoligonos(geometria_);
    mundo->SetMarcaVisita(inicio, mundo->GetMarcaVisita(geometria_));
    if (!anillo_.Anade(inicio)) return;
    activo_ = 1;
}

bool ExploradorPoligonos::Expande()
{
    InterfazGeometriaEscenario* mundo = g_InterfazGeometriaEscenario;
    if (!activo_ || !mundo) return false;
    const int32_t marca = mundo->GetMarcaVisita(geometria_);

    // The next ring is gathered apart: nothing may be added to a list under its iterator.
    CLista<PoligonoMapa*> siguiente;
    CIteradorLista<PoligonoMapa*> it;
    for (it.Inicia(&anillo_, true); !it.IsFinal();) {
        PoligonoMapa* poligono = it.Actual();
        const int32_t aristas = mundo->GetNumAristas(poligono);
        for (int32_t i = 0; i < aristas; ++i) {
            PoligonoMapa* vecino = mundo->GetVecino(poligono, i);
            if (!vecino || mundo->GetMarcaVisita(vecino) == marca) continue;
            mundo->SetMarcaVisita(vecino, marca);
            siguiente.Anade(vecino);
        }
        it.BorraActual();
    }
    it.Termina();

    for (it.Inicia(&siguiente, true); !it.IsFinal(); it.Avanza()) anillo_.Anade(it.Actual());
    it.Termina();
    siguiente.Vacia();

    activo_ = anillo_.GetCuenta() > 0;
    return activo_ != 0;
}

PoligonoMapa* ExploradorPoligonos::GetPoligono(int32_t i)
{
    if (i < 0 || i >= anillo_.GetCuenta()) return nullptr;
    NodoAnillo* nodo = anillo_.GetPrimero();
    while (i-- > 0) nodo = nodo->siguiente;
    return CLista<PoligonoMapa*>::Valor(nodo);
}

void ExploradorPoligonos::Termina()
{
    if (!activo_) return;
    if (g_InterfazGeometriaEscenario && geometria_)
        g_InterfazGeometriaEscenario->IncrementaMarcaVisitaPoligonos(geometria_);
    activo_ = 0;
    anillo_.Vacia();
}
