#include "Juego/Intendencia/CarasIntendencia.h"

#include "Juego/Bichos/ServiciosBicho.h"
#include "Juego/Bichos/Objetos/ComporTraje.h"
#include "Juego/Escenarios/ListaZonasMapa.h"
#include "Juego/Geometria/ServiciosMovilidad.h"
#include "Juego/Intendencia/Intendencia.h"
#include "Juego/Mundo/Mundo.h"

namespace {

class ServiciosIntendenciaJuego : public ServiciosIntendenciaBicho {
public:
    void LanzaEventoMision(int32_t codigo) override
    {
        if (Intendencia* i = GetIntendenciaEnCurso()) i->LanzaEvento(uint32_t(codigo));
    }
};

ServiciosIntendenciaJuego s_intendencia;

}  // namespace

Intendencia* GetIntendenciaEnCurso()
{
    if (g_Mundo == nullptr || !g_Mundo->Gestores().GetIntendencia() ||
        !g_Mundo->Gestores().GetIntendencia()->IsCargada())
        return nullptr;
    return g_Mundo->Gestores().GetIntendencia().get();
}

int32_t BuscaZonaIntendencia(const char* nombre)
{
    const Intendencia* i = GetIntendenciaEnCurso();
    const ListaZonasMapa* zonas = i ? i->GetZonas() : nullptr;
    return zonas ? zonas->BuscaIndice(nombre) : -1;
}

bool IsPoligonoEnZonaIntendencia(int32_t zona, const PoligonoMapa* poligono)
{
    const Intendencia* i = GetIntendenciaEnCurso();
    const ListaZonasMapa* zonas = i ? i->GetZonas() : nullptr;
    return zonas != nullptr && zonas->IsPoligonoEnZona(poligono, zona);
}

void InstalaCarasIntendencia()
{
    PonServiciosIntendenciaBicho(&s_intendencia);
    PonBuscaZonaMundo(&BuscaZonaIntendencia);
    g_ServiciosMovilidad.zonaMapa = &IsPoligonoEnZonaIntendencia;
}

void RetiraCarasIntendencia()
{
    if (g_ServiciosMovilidad.zonaMapa == &IsPoligonoEnZonaIntendencia) g_ServiciosMovilidad.zonaMapa = nullptr;
    PonBuscaZonaMundo(nullptr);
    if (&GetServiciosIntendenciaBicho() == &s_intendencia) PonServiciosIntendenciaBicho(nullptr);
}
