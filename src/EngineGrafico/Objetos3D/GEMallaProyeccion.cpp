// Projection of a posed piece through the view transform, its flattened shadow, and the
// quantising of the projected depths.
#include "EngineGrafico/Objetos3D/GEMalla.h"

#include <cmath>

namespace {

void Multiplica(float r[3][3], const float a[3][3], const float b[3][3])
{
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) r[i][j] = a[i][0] * b[0][j] + a[i][1] * b[1][j] + a[i][2] * b[2][j];
    }
}

float Radianes(int32_t angulo)
{
    return static_cast<float>(static_cast<double>(angulo) * static_cast<double>(3.1415927f) / 2147483648.0);
}

}  // namespace

int32_t GEMalla::Proyecta(const GEPoseMalla* pose, GEProyeccionMalla& proyeccion, int32_t pieza,
                          const GETransformacion& t, const GEPerspectivaMalla* perspectiva)
{
    return ProyectaCon(pose, proyeccion, pieza, t, perspectiva, nullptr);
}

int32_t GEMalla::ProyectaSombra(const GEParametrosMalla& params, const GEPoseMalla* pose, GEProyeccionMalla& proyeccion,
                                int32_t pieza, const GETransformacion& t, const GEPerspectivaMalla* perspectiva)
{
    return ProyectaCon(pose, proyeccion, pieza, t, perspectiva, &params);
}

int32_t GEMalla::ProyectaCon(const GEPoseMalla* pose, GEProyeccionMalla& proyeccion, int32_t pieza,
                             const GETransformacion& t, const GEPerspectivaMalla* perspectiva,
                             const GEParametrosMalla* sombra)
{
    if (modelo == nullptr || pose == nullptr || pieza < 0 || uint32_t(pieza) >= modelo->GetNumPiezas()) return 1;
    const uint32_t numNodos = modelo->GetNumNodos();
    if (pose->nodos.size() < numNodos) return 1;
    const GEPiezaEsqueleto& p = modelo->GetPieza(uint32_t(pieza));
    const bool conNormales = sombra == nullptr && modelo->IsConNormales() && !p.normales.empty();
    if (proyeccion.Crea(p.numVertices, numNodos, conNormales) != 0) return 1;

    // The shadow leans every point by its height along one ground direction.
    float cx = 0.0f, cy = 0.0f;
    if (sombra != nullptr) {
        const int32_t angulo =
            static_cast<int32_t>(static_cast<uint32_t>(sombra->anguloSombra) -
                                 static_cast<uint32_t>(perspectiva != nullptr ? perspectiva->angulo : 0));
        const double theta = Radianes(angulo);
        cx = sombra->pendienteSombra * static_cast<float>(std::cos(theta));
        cy = sombra->pendienteSombra * static_cast<float>(std::sin(theta));
    }
    const float vista[3][3] = {{t.m0, t.m1, sombra != nullptr ? t.m0 * cx + t.m1 * cy : t.m2},
                               {t.m6, t.m7, sombra != nullptr ? t.m6 * cx + t.m7 * cy : t.m8},
                               {-t.m3, -t.m4, sombra != nullptr ? -t.m3 * cx - t.m4 * cy : t.m5}};
    const bool conPerspectiva = perspectiva != nullptr && perspectiva->activa != 0;

    bool alguno = false;
    for (uint32_t b = 0; b < numNodos; ++b) {
        const GERangoNodo& rango = p.rangos[b];
        if (!pose->IsActivo(b)) {
            for (uint32_t v = rango.primero; v < rango.fin; ++v)
                proyeccion.vertices[v].profundidad = GEProyeccionMalla::kOculto;
            continue;
        }
        const GENodoPose& n = pose->nodos[b];
        const GENodoEsqueleto& registro = modelo->GetNodo(b);
        float m[3][3];
        Multiplica(m, vista, n.matriz);
        if (registro.flags & 2u) {
            const float frente[3][3] = {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}};
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 3; ++j) m[i][j] = frente[i][j];
        } else if (registro.flags & 1u) {
            const float c = m[2][1];
            const float s = std::sqrt(std::fmax(0.0f, 1.0f - c * c));
            const float giro[3][3] = {{1, 0, 0}, {0, c, s}, {0, -s, c}};
            float r[3][3];
            Multiplica(r, m, giro);
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 3; ++j) m[i][j] = r[i][j];
        }

        float origen[3];
        const float X = n.posicionMundo[0], Y = n.posicionMundo[1], Z = n.posicionMundo[2];
        if (sombra == nullptr) {
            origen[0] = t.m1 * Y + t.m0 * X + t.origen[0];
            origen[1] = t.m8 * Z + t.m7 * Y + t.m6 * X + t.origen[1];
            origen[2] = t.m5 * Z - (t.m4 * Y + t.m3 * X) + t.origen[2];
        } else {
            const float h = Z + sombra->alturaSombra;
            const float Xs = X + h * cx, Ys = Y + h * cy;
            origen[0] = t.m1 * Ys + t.m0 * Xs + t.origen[0];
            origen[1] = t.m7 * Ys + t.m6 * Xs + t.origen[1] + t.m8 * sombra->sueloSombra;
            origen[2] = t.origen[2] - t.m4 * Ys - t.m3 * Xs;
        }

        for (uint32_t v = rango.primero; v < rango.fin; ++v) {
            const float* pv = &p.vertices[3 * size_t(v)];
            const float d[3] = {pv[0] - registro.posicion[0], pv[1] - registro.posicion[1],
                                pv[2] - registro.posicion[2]};
            float esquina[3];
            for (int i = 0; i < 3; ++i) esquina[i] = m[i][0] * d[0] + m[i][1] * d[1] + m[i][2] * d[2] + origen[i];
            if (conPerspectiva) {
                float q[3];
                for (int i = 0; i < 3; ++i) q[i] = esquina[i] + perspectiva->desplazamiento[i] - perspectiva->centro[i];
                const float k = perspectiva->focal / q[2];
                q[0] = k * q[0];
                q[1] = k * q[1];
                for (int i = 0; i < 2; ++i) esquina[i] = q[i] + perspectiva->centro[i] - perspectiva->desplazamiento[i];
            }
            RegistroVertice& salida = proyeccion.vertices[v];
            salida.x = esquina[0];
            salida.y = esquina[1];
            salida.profundidad = esquina[2];
            for (int i = 0; i < 3; ++i) {
                if (!alguno || esquina[i] < proyeccion.minimo[i]) proyeccion.minimo[i] = esquina[i];
                if (!alguno || esquina[i] > proyeccion.maximo[i]) proyeccion.maximo[i] = esquina[i];
            }
            alguno = true;
            if (conNormales) {
                const float* nv = &p.normales[3 * size_t(v)];
                for (int i = 0; i < 3; ++i)
                    proyeccion.normales[3 * size_t(v) + i] = m[i][0] * nv[0] + m[i][1] * nv[1] + m[i][2] * nv[2];
            }
        }
    }
    if (!alguno) return 1;
    if (conNormales) modelo->MapeaEntorno(uint32_t(pieza), proyeccion.normales.data());
    return 0;
}

int32_t GEMalla::CuantizaProfundidad(const GEPoseMalla& pose, GEProyeccionMalla& proyeccion, int32_t pieza)
{
    return Cuantiza(proyeccion.minimo, proyeccion.maximo, pose, proyeccion, pieza, false);
}

int32_t GEMalla::CuantizaProfundidadNivel(const GEPoseMalla& pose, GEProyeccionMalla& proyeccion, int32_t pieza)
{
    return Cuantiza(proyeccion.minimo, proyeccion.maximo, pose, proyeccion, pieza, true);
}

int32_t GEMalla::CuantizaProfundidad(const float minimo[3], const float maximo[3], const GEPoseMalla& pose,
                                     GEProyeccionMalla& proyeccion, int32_t pieza)
{
    return Cuantiza(minimo, maximo, pose, proyeccion, pieza, false);
}

int32_t GEMalla::CuantizaProfundidadNivel(const float minimo[3], const float maximo[3], const GEPoseMalla& pose,
                                          GEProyeccionMalla& proyeccion, int32_t pieza)
{
    return Cuantiza(minimo, maximo, pose, proyeccion, pieza, true);
}

int32_t GEMalla::Cuantiza(const float minimo[3], const float maximo[3], const GEPoseMalla& pose,
                          GEProyeccionMalla& proyeccion, int32_t pieza, bool porNivel)
{
    if (modelo == nullptr || proyeccion.vertices.empty()) return 1;
    if (pieza < 0 || uint32_t(pieza) >= modelo->GetNumPiezas()) return 1;
    const GEPiezaEsqueleto& p = modelo->GetPieza(uint32_t(pieza));
    if (proyeccion.vertices.size() < p.numVertices || pose.nodos.size() < modelo->GetNumNodos()) return 1;
    const float z0 = std::floor(minimo[2]);
    const float z1 = std::ceil(maximo[2]);
    // Every vertex at one whole depth: they all take depth 0.
    const float k = z1 > z0 ? 65499.0f / (z1 - z0) : 0.0f;
    for (uint32_t b = 0; b < modelo->GetNumNodos(); ++b) {
        if (!pose.IsActivo(b)) continue;
        const GENodoPose& n = pose.nodos[b];
        const float* reposo = modelo->GetNodo(b).posicion;
        for (uint32_t v = p.rangos[b].primero; v < p.rangos[b].fin; ++v) {
            RegistroVertice& r = proyeccion.vertices[v];
            const uint32_t profundidad = static_cast<uint32_t>(TruncaEntero(k * (r.profundidad - z0))) & 0xFFFFu;
            uint32_t segundo = 10;
            if (porNivel) {
                const float* pv = &p.vertices[3 * size_t(v)];
                const float altura = n.matriz[2][0] * (pv[0] - reposo[0]) + n.matriz[2][1] * (pv[1] - reposo[1]) +
                                     n.matriz[2][2] * (pv[2] - reposo[2]) + n.posicionMundo[2];
                segundo = altura > 1.0f ? static_cast<uint32_t>(TruncaEntero(altura)) & 0x7Fu : 1u;
            }
            r.palabra = profundidad + (segundo << 23);
        }
    }
    return 0;
}
