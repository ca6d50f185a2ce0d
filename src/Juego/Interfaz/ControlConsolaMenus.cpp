#include "Juego/Interfaz/ControlConsola.h"

#include <algorithm>
#include <cmath>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Comun/IdTiposOrden.h"
#include "Juego/Interfaz/FicheroInterfaz.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Ordenes/BotonItem.h"

// The pad control's two menus: the context actions round the character and the items he carries.

// ---- The context menu ----

void ControlConsola::BuscaAccionesContextuales()
{
    acciones.clear();
    seleccionAccion = -1;
    Bicho* b = Personaje();
    ParametrosPersonaje* datos = Datos();
    if (b == nullptr || datos == nullptr) return;

    std::vector<Bicho*> cercanosMundo;
    entorno->RecogeBichosCercanos(b, RADIO_CONTEXTO, datos->accionesPosibles3, datos->mascaraCoger, cercanosMundo);
    if (b->GetEstadoFisico() == FST_PASANDO_CABLE) {
        Bicho* extremos[2] = {nullptr, nullptr};
        entorno->GetExtremosCable(b, extremos[0], extremos[1]);
        for (Bicho* e : extremos) {
            if (e == nullptr || e->GetDatosTipo() == nullptr || entorno->IsPuertaAbierta(e)) continue;
            if (entorno->DistanciaCuad(b, e) < DISTANCIA_CUAD_CABLE) cercanosMundo.push_back(e);
        }
    }
    const auto basta = [&] { return unSoloBicho != 0 && !acciones.empty(); };
    for (Bicho* otro : cercanosMundo) {
        if (basta()) break;
        const uint32_t p1 = entorno->GetPalabraTipo(otro, 0), p2 = entorno->GetPalabraTipo(otro, 1),
                       p3 = entorno->GetPalabraTipo(otro, 2);
        for (int32_t fila = 0; fila < NUM_ACCIONES_CONTEXTUALES; ++fila) {
            if (!BuscaFilaAccionContextual(fila, p1, p2, p3)) continue;
            if (GetFilaAccionContextual(fila).conPrueba && !entorno->PruebaAccionContextual(fila, b, otro, nullptr))
                continue;
            AccionContextual c;
            c.fila = fila;
            c.datos = GetFilaAccionContextual(fila);
            c.objetivo = otro;
            AnadeAccionContextual(c);
        }
    }

    std::vector<ContactoArea> areas;
    entorno->RecogeAreas(b, RADIO_CONTEXTO, areas);
    if ((datos->accionesPosibles3 & 0x100u) != 0) {
        for (const ContactoArea& area : areas) {
            Bicho* valla = static_cast<Bicho*>(area.objeto);
            if (valla == nullptr) continue;
            if (basta()) break;
            const uint32_t p1 = entorno->GetPalabraTipo(valla, 0), p2 = entorno->GetPalabraTipo(valla, 1),
                           p3 = entorno->GetPalabraTipo(valla, 2);
            for (int32_t fila = 0; fila < NUM_ACCIONES_CONTEXTUALES; ++fila) {
                if (!BuscaFilaAccionContextual(fila, p1, p2, p3)) continue;
                if (GetFilaAccionContextual(fila).conPrueba &&
                    !entorno->PruebaAccionContextual(fila, b, valla, nullptr))
                    continue;
                AccionContextual c;
                c.fila = fila;
                c.datos = GetFilaAccionContextual(fila);
                c.conArea = true;
                c.area = area;
                AnadeAccionContextual(c);
            }
        }
    }

    std::vector<ContactoArea> fachadas;
    entorno->RecogeFachadas(b, RADIO_CONTEXTO, fachadas);
    if ((datos->accionesPosibles3 & 0x40000u) != 0) {
        for (const ContactoArea& fachada : fachadas) {
            if (fachada.objeto == nullptr) continue;
            if (basta()) break;
            for (int32_t fila = 0; fila < NUM_ACCIONES_CONTEXTUALES; ++fila) {
                const FilaAccionContextual& f = GetFilaAccionContextual(fila);
                if (f.mascara1 != 0 || f.mascara2 != 0 || f.mascara3 != 0) continue;
                if (f.conPrueba && !entorno->PruebaAccionContextual(fila, b, nullptr, &fachada)) continue;
                AccionContextual c;
                c.fila = fila;
                c.datos = f;
                c.conFachada = true;
                c.fachada = fachada;
                // A point the record marks invalid travels as none.
                if (!c.fachada.valido2) c.fachada.punto2 = PosMundo{};
                if (!c.fachada.valido1) c.fachada.punto1 = PosMundo{};
                AnadeAccionContextual(c);
            }
        }
    }
    if (!acciones.empty()) seleccionAccion = 0;
}

void ControlConsola::AnadeAccionContextual(const AccionContextual& candidato)
{
    if (acciones.empty()) {
        acciones.push_back(candidato);
        return;
    }
    Bicho* r = candidato.GetBichoReferido();
    Bicho* b = Personaje();
    bool decide = false, hayFachada = false;
    for (size_t i = 0; i < acciones.size() && !decide && !hayFachada;) {
        const AccionContextual& e = acciones[i];
        if (r != nullptr) {
            Bicho* s = e.GetBichoReferido();
            if (s == nullptr) {
                ++i;
                continue;
            }
            if (s->GetTipoCompor() != r->GetTipoCompor() || e.datos.orden != candidato.datos.orden) {
                decide = true;
                continue;
            }
            if (b != nullptr && entorno->DistanciaCuad(s, b) > entorno->DistanciaCuad(r, b)) {
                acciones.erase(acciones.begin() + static_cast<std::ptrdiff_t>(i));
                decide = true;
                continue;
            }
            ++i;
        } else {
            if (e.conFachada) hayFachada = true;
            ++i;
        }
    }
    if (decide || (candidato.conFachada && !hayFachada)) acciones.push_back(candidato);
}

void ControlConsola::MuestraAccionesContextuales(bool mostrar)
{
    LayoutInterfaz* l = Layout();
    if (!mostrar) {
        if (l != nullptr) l->MuestraPanelAcciones(nullptr, 0, -1, 0, 0);
        return;
    }
    mostradasAccion = std::min(static_cast<int32_t>(acciones.size()), MAX_MOSTRADAS);
    if (l == nullptr) return;
    std::array<int32_t, MAX_MOSTRADAS> cursores{};
    for (int32_t i = 0; i < mostradasAccion; ++i)
        cursores[static_cast<size_t>(i)] = acciones[static_cast<size_t>(i)].datos.cursor;
    int32_t ancla[2] = {0, 0};
    if (Bicho* b = Personaje()) entorno->GetAnclaBicho(b, ancla);
    l->MuestraPanelAcciones(cursores.data(), mostradasAccion, seleccionAccion, ancla[0], ancla[1]);
}

void ControlConsola::CambiaSeleccionAccion(int32_t boton)
{
    seleccionAccion = Navega(seleccionAccion, mostradasAccion, boton);
    MuestraAccionesContextuales(true);
}

void ControlConsola::SeleccionaAccionConStick()
{
    switch (PasoStick()) {
    case 1:
    case 3: seleccionAccion = -1; break;
    case 2: seleccionAccion = Navega(seleccionAccion, mostradasAccion, 6); break;
    case 4: seleccionAccion = Navega(seleccionAccion, mostradasAccion, 7); break;
    default: return;
    }
    MuestraAccionesContextuales(true);
}

void ControlConsola::EjecutaAccionContextual(int32_t indice)
{
    if (indice < 0 || indice >= static_cast<int32_t>(acciones.size())) return;
    const AccionContextual& c = acciones[static_cast<size_t>(indice)];
    Orden orden;
    if (!orden.SetTipo(c.datos.orden)) return;
    if (c.objetivo != nullptr && c.objetivo->GetTipoCompor() != 4) {
        if (auto* p = orden.Get<ParametrosBicho>())
            p->bicho = c.objetivo;
        else if (auto* t = orden.Get<ParametrosTrampa>())
            t->objetivo = c.objetivo;
        else if (auto* d = orden.Get<ParametrosDosBichos>())
            d->bichoA = c.objetivo;
    } else if (c.conArea) {
        orden.correr = 1;
        if (auto* v = orden.Get<ParametrosValla>()) {
            v->valla = static_cast<Bicho*>(c.area.objeto);
            v->datoA = c.area.valido1;
            v->posA = c.area.punto1;
            v->datoB = c.area.valido2;
            v->posB = c.area.punto2;
        } else if (auto* p = orden.Get<ParametrosBicho>()) {
            p->bicho = static_cast<Bicho*>(c.area.objeto);
        }
    } else if (c.conFachada) {
        if (auto* f = orden.Get<ParametrosFachada>()) {
            f->fachada = static_cast<DescripcionFachada*>(c.fachada.objeto);
            f->posA = c.fachada.punto1;
            f->posB = c.fachada.punto2;
        }
    } else {
        return;
    }
    Envia(orden);
}

// ---- The item menu ----

void ControlConsola::BuscaAccionesObjetos()
{
    accionesObjetos.clear();
    seleccionObjeto = -1;
    const ListaItemsInterfaz* items = entorno->GetListaItems();
    const ParametrosPersonaje* datos = Datos();
    if (items == nullptr || datos == nullptr) return;
    for (const auto& item : *items) {
        if (!item) continue;
        const AccionInventario* fila = BuscaAccionInventario(datos, item->GetId());
        if (fila != nullptr && PasaPruebaInventario(*fila, *datos)) accionesObjetos.push_back(*fila);
    }
}

void ControlConsola::MuestraAccionesObjetos(bool mostrar)
{
    LayoutInterfaz* l = Layout();
    if (!mostrar) {
        if (l != nullptr) l->MuestraPanelObjetos(nullptr, 0, -1, 0, 0);
        return;
    }
    mostradasObjeto = std::min(static_cast<int32_t>(accionesObjetos.size()), MAX_MOSTRADAS);
    if (l == nullptr) return;
    std::array<int32_t, MAX_MOSTRADAS> claves{};
    for (int32_t i = 0; i < mostradasObjeto; ++i)
        claves[static_cast<size_t>(i)] = accionesObjetos[static_cast<size_t>(i)].clave;
    l->MuestraPanelObjetos(claves.data(), mostradasObjeto, seleccionObjeto, ANCLA_OBJETOS_X, ANCLA_OBJETOS_Y);
}

void ControlConsola::CambiaSeleccionObjeto(int32_t boton)
{
    seleccionObjeto = Navega(seleccionObjeto, mostradasObjeto, boton);
    MuestraAccionesObjetos(true);
}

void ControlConsola::SeleccionaObjetoConStick()
{
    switch (PasoStick()) {
    case 1:
    case 3: seleccionObjeto = -1; break;
    case 2: seleccionObjeto = Navega(seleccionObjeto, mostradasObjeto, 6); break;
    case 4: seleccionObjeto = Navega(seleccionObjeto, mostradasObjeto, 7); break;
    default: return;
    }
    MuestraAccionesObjetos(true);
}

void ControlConsola::EjecutaAccionObjeto(int32_t indice)
{
    if (indice < 0 || indice >= static_cast<int32_t>(accionesObjetos.size())) return;
    const AccionInventario& fila = accionesObjetos[static_cast<size_t>(indice)];
    if (fila.orden == 0 || fila.apuntada) return;
    Bicho* b = Personaje();
    Orden orden;
    if (b == nullptr || !orden.SetTipo(fila.orden)) return;
    if (fila.tipoParametro == 1) {
        Bicho* objeto = entorno->BuscaObjetoPortado(b, fila.tipoObjeto);
        if (auto* s = orden.Get<ParametrosSoltarObjeto>()) s->objeto = objeto;
    } else if (fila.tipoParametro == 2) {
        PosMundo pos;
        uint32_t angulo = 0;
        entorno->GetPosicion(b, pos, angulo);
        if (auto* p = orden.Get<ParametrosPunto>()) p->pos = pos;
    }
    Envia(orden);
}
