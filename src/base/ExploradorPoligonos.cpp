#include "base/ExploradorPoligonos.h"

InterfazGeometriaEscenario* g_InterfazGeometriaEscenario = nullptr;

void ExploradorPoligonos::Inicia(PoligonoMapa* inicio)
{
    Termina();
    anillo.Vacia();
    InterfazGeometriaEscenario* mundo = g_InterfazGeometriaEscenario;
    if (!inicio || !mundo) return;
    geometria = mundo->GetGeometria(inicio);
    if (!geometria) return;
    mundo->IncrementaMarcaVisitaPoligonos(geometria);
    mundo->SetMarcaVisita(inicio, mundo->GetMarcaVisita(geometria));
    if (!anillo.Anade(inicio)) return;
    activo = 1;
}

bool ExploradorPoligonos::Expande()
{
    InterfazGeometriaEscenario* mundo = g_InterfazGeometriaEscenario;
    if (!activo || !mundo) return false;
    const int32_t marca = mundo->GetMarcaVisita(geometria);

    // The next ring is gathered apart: nothing may be added to a list under its iterator.
    CLista<PoligonoMapa*> siguiente;
    CIteradorLista<PoligonoMapa*> it;
    for (it.Inicia(&anillo, true); !it.IsFinal();) {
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

    for (it.Inicia(&siguiente, true); !it.IsFinal(); it.Avanza()) anillo.Anade(it.Actual());
    it.Termina();
    siguiente.Vacia();

    activo = anillo.GetCuenta() > 0;
    return activo != 0;
}

PoligonoMapa* ExploradorPoligonos::GetPoligono(int32_t i)
{
    if (i < 0 || i >= anillo.GetCuenta()) return nullptr;
    NodoAnillo* nodo = anillo.GetPrimero();
    while (i-- > 0) nodo = nodo->siguiente;
    return CLista<PoligonoMapa*>::Valor(nodo);
}

void ExploradorPoligonos::Termina()
{
    if (!activo) return;
    if (g_InterfazGeometriaEscenario && geometria)
        g_InterfazGeometriaEscenario->IncrementaMarcaVisitaPoligonos(geometria);
    activo = 0;
    anillo.Vacia();
}
