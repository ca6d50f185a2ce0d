#include "EngineGrafico/Efectos/GEParteParticulas.h"

#include "EngineGrafico/Efectos/GESistemaParticulas.h"

#include <bit>

int32_t GEParteParticulas::Crea(GESistemaParticulas* s)
{
    Libera();
    Reinicia();
    sistema = s;
    return 0;
}

void GEParteParticulas::Libera()
{
    sistema = nullptr;
    flags = 0;
}

void GEParteParticulas::CalculaVista(int32_t vista, const ContextoVista& contexto, const float*, int32_t,
                                     const EscalaVista& escala, int32_t)
{
    if (!IsVistaValida(vista)) return;
    rectVista[vista].ancho = 0;
    rectDibujo[vista].ancho = 0;
    if (!IsMostrada() || sistema == nullptr || contexto.transformacion == nullptr) return;
    GuardaEscala(escala);
    sistema->GetRect(vista, *contexto.transformacion, rectVista[vista]);
    rectDibujo[vista] = rectVista[vista];
}

void GEParteParticulas::Pinta(GELienzo& lienzo, int32_t vista, const ContextoVista&, const OrigenVista& origen,
                              GEMascaraOclusion* mascara)
{
    if (!IsVistaValida(vista) || !IsMostrada() || sistema == nullptr) return;
    sistema->Pinta(lienzo, vista, origen, rectVista[vista], mascara);
    rectDibujo[vista] = rectVista[vista];
}
