#include "Juego/Escenarios/ControladorLimites3D.h"

#include "Juego/Comun/NivelesZoom.h"
#include "base/CompararTextos.h"
#include "data/NodoDatos.h"

namespace {

Vector3D Vector(const NodoDatos* n)
{
    float f[3] = {0.0f, 0.0f, 0.0f};
    if (n != nullptr) n->ComoVector3(f);
    return {f[0], f[1], f[2]};
}

PivoteCamara3D LeePivote(const NodoDatos& nodo)
{
    PivoteCamara3D p;
    char tipo[32];
    nodo.GetCadena("TIPO", tipo, sizeof tipo, "");
    if (IgualesSinMayusculas(tipo, "TIENDE_A_POSGIRO")) {
        p.tipo = PivoteCamara3D::TIENDE_A_POSGIRO;
        p.valor = GetZoomNivel(GetNumNivelesZoom() - 1);
    } else if (IgualesSinMayusculas(tipo, "LIMITE_CIRCULAR")) {
        p.tipo = PivoteCamara3D::LIMITE_CIRCULAR;
        p.valor = nodo.GetFloat("RADIO", 1.0f);
    } else if (IgualesSinMayusculas(tipo, "POLILINEA")) {
        const NodoDatos* puntos = nodo.GetHijo("PUNTOS");
        const int32_t n = puntos != nullptr ? puntos->GetNumHijos() : 0;
        if (n > 1) {
            p.tipo = PivoteCamara3D::POLILINEA;
            for (int32_t i = 0; i < n; ++i) p.puntos.push_back(Vector(puntos->GetHijoIndice(i)));
        }
    }
    return p;
}

}  // namespace

CajaLimite3D CajaLimite3D::DesdeEsquinas(const Vector3D& a, const Vector3D& b)
{
    const Vector3D& t = a.z > b.z ? a : b;
    const Vector3D& l = a.z > b.z ? b : a;
    CajaLimite3D c;
    const float xs[4] = {t.x, t.x, l.x, l.x}, ys[4] = {t.y, l.y, l.y, t.y};
    for (int32_t i = 0; i < 4; ++i) {
        c.esquinas[i] = {xs[i], ys[i], t.z};
        c.esquinas[i + 4] = {xs[i], ys[i], l.z};
    }
    return c;
}

std::unique_ptr<CajaLimite3D> CajaLimite3D::Lee(const NodoDatos& nodo)
{
    const int32_t n = nodo.GetNumHijos();
    if (n == 2)
        return std::make_unique<CajaLimite3D>(
            DesdeEsquinas(Vector(nodo.GetHijoIndice(0)), Vector(nodo.GetHijoIndice(1))));
    if (n != 8) return nullptr;
    auto c = std::make_unique<CajaLimite3D>();
    for (int32_t i = 0; i < 8; ++i) c->esquinas[i] = Vector(nodo.GetHijoIndice(i));
    return c;
}

std::unique_ptr<ControladorLimites3D> ControladorLimites3D::Lee(const NodoDatos& nodo)
{
    auto c = std::make_unique<ControladorLimites3D>();
    c->estandar = nodo.GetBool("USA_STANDARD", false) ? 1 : 0;
    if (const NodoDatos* p = nodo.GetHijo("PIVOTADO3D")) {
        c->pivote = LeePivote(*p);
    } else if (!c->estandar) {
        return nullptr;
    } else {
        c->pivote.tipo = PivoteCamara3D::TIENDE_A_POSGIRO;
    }
    if (const NodoDatos* caja = nodo.GetHijo("CAJA_LIMITE_3D")) {
        c->cajaLimite = CajaLimite3D::Lee(*caja);
    } else if (!c->estandar && c->pivote.tipo != PivoteCamara3D::POLILINEA) {
        return nullptr;
    }
    if (const NodoDatos* caja = nodo.GetHijo("CAJA_ZOOM_MAXIMO_3D")) c->cajaZoom = CajaLimite3D::Lee(*caja);
    return c;
}

std::unique_ptr<ControladorLimites3D> ControladorLimites3D::Estandar()
{
    auto c = std::make_unique<ControladorLimites3D>();
    c->pivote.tipo = PivoteCamara3D::TIENDE_A_POSGIRO;
    return c;
}
