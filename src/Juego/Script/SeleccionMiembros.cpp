// Applying a selection criterion to a member list.
#include <algorithm>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Mapa/PosicionNombrada.h"
#include "Juego/Script/CriterioSeleccion.h"
#include "Juego/Script/DefScript.h"
#include "Juego/Script/EstadoMiembroScript.h"
#include "Juego/Script/ListaMiembros.h"
#include "base/CompararTextos.h"

bool SeleccionMiembros::Contiene(const RegistroMiembro* r) const
{
    return std::find(elegidos.begin(), elegidos.end(), r) != elegidos.end();
}

void SeleccionMiembros::Vacia()
{
    elegidos.clear();
    propios.clear();
}

bool ListaMiembros::IsMiembroElegible(const RegistroMiembro& r, const CriterioSeleccion& c) const
{
    if (r.estado == nullptr) return false;
    if ((c.Flags & CriterioSeleccion::FLAG_SALTA_INACTIVOS) != 0 && r.IsMuerto()) return false;
    if ((c.Flags & CriterioSeleccion::FLAG_SINSCRIPT) != 0 && r.estado->programaActual != nullptr) return false;
    if ((c.Flags & CriterioSeleccion::FLAG_DISPONIBLES) != 0 && !r.estado->disponible) return false;
    return true;
}

bool ListaMiembros::IsElegible(int32_t i, const CriterioSeleccion& c) const
{
    const RegistroMiembro* r = Get(i);
    return r != nullptr && IsMiembroElegible(*r, c);
}

bool ListaMiembros::IsBichoElegible(const Bicho* b, const CriterioSeleccion& c) const
{
    return IsElegible(BuscaBicho(b), c);
}

bool ListaMiembros::Selecciona(const CriterioSeleccion& c, SeleccionMiembros& resultado,
                               const MiembroScript* solicitante) const
{
    const size_t antes = resultado.elegidos.size();
    const int32_t n = c.Cantidad == CriterioSeleccion::CANTIDAD_TODOS ? GetCuenta() : c.Cantidad;
    const bool invertir = (c.Flags & CriterioSeleccion::FLAG_INVERTIR) != 0;
    int32_t tomados = 0;
    auto toma = [&](RegistroMiembro* r) {
        resultado.elegidos.push_back(r);
        ++tomados;
    };
    // Members in the given order whose test (with the kind's own condition) passes, until n.
    auto recorre = [&](const std::vector<int32_t>& orden, auto&& condicion) {
        for (int32_t i : orden) {
            if (tomados >= n) return;
            RegistroMiembro* r = Get(i);
            if ((IsMiembroElegible(*r, c) && condicion(*r)) != invertir) toma(r);
        }
    };
    std::vector<int32_t> enOrden(static_cast<size_t>(GetCuenta()));
    for (int32_t i = 0; i < GetCuenta(); ++i) enOrden[static_cast<size_t>(i)] = i;
    const auto siempre = [](const RegistroMiembro&) { return true; };

    switch (c.Tipo) {
    case CriterioSeleccion::TIPO_CUALQUIERA: recorre(enOrden, siempre); break;
    case CriterioSeleccion::TIPO_BICHO: {
        const int32_t i = BuscaBicho(static_cast<const CriterioBicho&>(c).bicho);
        if (n > 0 && IsElegible(i, c)) toma(Get(i));
        break;
    }
    case CriterioSeleccion::TIPO_MIEMBRO: {
        const int32_t i = Busca(static_cast<const CriterioMiembro&>(c).miembro.GetEntidad());
        if (n > 0 && IsElegible(i, c)) toma(Get(i));
        break;
    }
    case CriterioSeleccion::TIPO_CON_ACTITUD: {
        const int32_t actitud = static_cast<const CriterioConActitud&>(c).actitud;
        recorre(enOrden, [&](const RegistroMiembro& r) { return r.estado->idTerminado == actitud; });
        break;
    }
    case CriterioSeleccion::TIPO_CON_SCRIPT: {
        const char* script = static_cast<const CriterioConScript&>(c).script;
        recorre(enOrden, [&](const RegistroMiembro& r) {
            const DefScript* d = r.estado->programaActual;
            return d != nullptr && IgualesSinMayusculas(d->GetNombre(), script);
        });
        break;
    }
    case CriterioSeleccion::TIPO_MAS_CERCANO_A_MI:
        if (solicitante != nullptr && solicitante->IsResuelto())
            recorre(OrdenPorDistancia(solicitante->GetPos()), siempre);
        break;
    case CriterioSeleccion::TIPO_BICHO_MAS_CERCANO_A_POS:
        recorre(OrdenPorDistancia(static_cast<const CriterioCercanoAPos&>(c).posicion), siempre);
        break;
    case CriterioSeleccion::TIPO_OCUPA_POSPREDEF:
        for (PosicionNombrada* p : static_cast<const CriterioPosPredef&>(c).posiciones) {
            if (n <= 0) break;
            if (p == nullptr || p->ocupante == nullptr) continue;
            if (IsBichoElegible(p->ocupante, c) == invertir) continue;
            const int32_t i = BuscaBicho(p->ocupante);
            if (i >= 0) {
                toma(Get(i));
            } else {
                auto propio = std::make_unique<RegistroMiembro>();
                propio->SetBicho(p->ocupante);
                propio->ReconectaEstado();
                toma(propio.get());
                resultado.propios.push_back(std::move(propio));
            }
            break;
        }
        break;
    default: break;
    }

    if ((c.Flags & CriterioSeleccion::FLAG_O_SINSCRIPT) != 0)
        for (RegistroMiembro* r : indice) {
            if (tomados >= n) break;
            if (r->IsDisponible() && !resultado.Contiene(r)) toma(r);
        }
    return resultado.elegidos.size() > antes;
}
